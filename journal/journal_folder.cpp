// The journal folder: each reading in a file named by the moment of its draw
// ("20261217-153005.txt"; another reading of the same second gets "-2", "-3"
// ... through an exclusive create, so two copies of the program never share a
// file), written in text mode.
#include "journal/journal_folder.h"

#include "cards/card_pictures.h"
#include "journal/journal_index.h"
#include "journal/journal_page.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"

using namespace platform;

namespace {

// Bounds the search for a free name in keep, which gives up once this many are taken.
constexpr int MaxSuffix = 1000;

// 1 once this run has said that the journal cannot be kept.
int journal_failure_told = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(journal_failure_told);

void tell_journal_failure()
{
    // The flag is set before the box opens, so a further failure in the same run adds no second
    // one.
    if (journal_failure_told) return;
    journal_failure_told = 1;
    char folder[1000] = "";
    get_working_folder(folder, sizeof folder);
    const std::string text = std::string("The journal of readings cannot be kept in the folder ") + folder + "/" +
                             JOURNAL_FOLDER + ".\n\nThe reading is laid out, but not kept.";
    MessageBoxA(hWnd_sim_dialog, text.c_str(), "Journal..", MB_OK | MB_ICONWARNING);
}

std::string file_name(const std::string& stem, int suffix)
{
    return suffix == 1 ? stem + ".txt" : stem + "-" + std::to_string(suffix) + ".txt";
}

// A short write counts as a failure too, not only an error.
bool write_whole(int handle, const std::string& text)
{
    return file_write(handle, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
}

// A new file of its own for the reading; false when the folder cannot take one.
bool keep(const KeptReading& reading)
{
    // The result is not looked at, since the folder may well exist already. If it cannot be made,
    // the open below fails and no file is found there, so keep returns false.
    folder_make(JOURNAL_FOLDER);
    const std::string text = compose_kept_reading(reading);
    const std::string stem = moment_stem(reading.moment);
    for (int suffix = 1; suffix <= MaxSuffix; ++suffix) {
        const std::string path = journal_path(file_name(stem, suffix));
        const int handle = file_open(path.c_str(), OPEN_WRITE | OPEN_CREATE | OPEN_EXCLUSIVE | OPEN_TEXT);
        if (handle == -1) {
            // A file of that name means another reading has taken it, so the next suffix is tried.
            // Without one the trouble lies elsewhere and other names are not tried.
            if (file_exists(path.c_str())) continue;
            return false;
        }
        const bool written = write_whole(handle, text);
        // Closed even after a failed write, so the handle is not left open; a failed close counts
        // as a failed write.
        const bool closed = file_close(handle) == 0;
        if (written && closed) return true;
        // The exclusive create made this file, so deleting it removes only this reading's
        // incomplete copy.
        file_delete(path.c_str());
        return false;
    }
    return false;
}

void keep_and_tell(const KeptReading& reading)
{
    if (!KeepJournal) return;
    // The file comes first, and the page is written only when the file was kept. Either failure
    // leads to the message.
    if (!keep(reading) || !write_journal_page()) tell_journal_failure();
}

}  // namespace

std::string journal_path(const std::string& name) { return std::string(JOURNAL_FOLDER) + "/" + name; }

void keep_reading_on_show()
{
    KeptReading reading;
    reading.moment = calendar_time();
    reading.title = title;
    reading.spread_file = SpreadFilename;
    reading.count = position_count();
    for (int i = 0; i < reading.count; ++i) {
        KeptPosition& p = reading.positions[i];
        p.card = CardNumber[i];
        // Both flags are brought to 0 or 1, as parse_kept_reading refuses other values; only a usd
        // of exactly 1 counts as reversed.
        p.reversed = usd[i] == 1 ? 1 : 0;
        p.sideways = horizontal[i] ? 1 : 0;
        p.x = CardRect[i].left;
        p.y = CardRect[i].top;
        p.meaning = get_card_pm(i);
    }
    keep_and_tell(reading);
}

// The spread file stays empty and the corner and sideways stay 0, yet they are written all the
// same, because parse_kept_reading wants each label present. It also demands a count of 1 here.
void keep_card_of_the_day()
{
    KeptReading reading;
    reading.card_of_the_day = true;
    reading.moment = calendar_time();
    reading.title = CARD_OF_THE_DAY_TITLE;
    reading.count = 1;
    reading.positions[0].card = CardNumber[0];
    reading.positions[0].reversed = usd[0] == 1 ? 1 : 0;
    reading.positions[0].meaning = "Your card for today";
    keep_and_tell(reading);
}

bool read_kept_reading(const std::string& name, KeptReading& reading)
{
    const int handle = file_open(journal_path(name).c_str(), OPEN_READ | OPEN_TEXT);
    if (handle == -1) return false;
    std::string text;
    char buffer[8192];
    int got = 0;
    while ((got = file_read(handle, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    file_close(handle);
    // The loop ends on 0 at the file's end or on a negative result for an error; after an error
    // the part already read is not parsed.
    return got == 0 && parse_kept_reading(text, reading);
}

// Unreadable files stay in the list with readable false, so the dialog can still offer to delete
// them.
std::vector<JournalEntry> list_journal()
{
    const std::vector<IndexedFile>& files = journal_index();
    std::vector<JournalEntry> entries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        entries[i].name = files[i].name;
        entries[i].readable = files[i].readable != 0;
        entries[i].line = files[i].line;
    }
    return entries;
}

// The whole file is composed anew, so the caller must pass the complete reading, as keep_notes
// does by changing a copy of the one on show.
bool rewrite_kept_reading(const std::string& name, const KeptReading& reading)
{
    const std::string text = compose_kept_reading(reading);
    return file_replace(journal_path(name).c_str(), text.data(), static_cast<unsigned>(text.size()), OPEN_TEXT) == 0;
}

bool delete_kept_reading(const std::string& name)
{
    const std::string path = journal_path(name);
    file_delete(path.c_str());
    // Success is judged by the file's absence, so one that was already gone counts as deleted.
    return !file_exists(path.c_str());
}
