// The journal dialog. What is typed into Notes is kept in the reading's file
// at each change, so neither another line, a close nor the program's end by a
// signal loses it; the page follows when another line is chosen, on Delete
// and when the dialog closes.
#include "journal/journal_dialog.h"

#include <vector>

#include "cards/card_catalogue.h"
#include "journal/journal_folder.h"
#include "journal/journal_page.h"
#include "platform/api.h"
#include "platform/open_document.h"
#include "runner/desktop_pages.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"

using namespace platform;

std::string journal_lay_out_name;

namespace {

constexpr int CloseCommand = 3;

std::vector<JournalEntry> entries;
// The line on show in the cards and notes; -1 when none.
int shown = -1;
// Its reading, read from its file when the line was chosen; shown_readable is
// 1 when it could be read.
KeptReading shown_reading;
int shown_readable = 0;
// 1 while the program itself fills the notes field: its change is no typing.
int filling_notes = 0;
// 1 when the notes changed since the page was last written.
int page_behind = 0;
// 1 once a failed write of the shown reading's notes has been told.
int write_failure_told = 0;
const ModuleReset forget_entries([] {
    entries.clear();
    shown_reading = KeptReading();
    journal_lay_out_name.clear();
});
const StartValues start_values(shown, shown_readable, filling_notes, page_behind, write_failure_told);

std::string cards_text(const KeptReading& reading)
{
    std::string text;
    for (int i = 0; i < reading.count; ++i) {
        text += get_card_title(reading.positions[i].card);
        if (reading.positions[i].reversed) text += ", reversed";
        text += "\n";
    }
    return text;
}

int selected_line()
{
    const LRESULT line = SendDlgItemMessageA(hWnd_sim_dialog, JournalList, LB_GETCURSEL, 0, 0);
    return line == LB_ERR || line >= static_cast<LRESULT>(entries.size()) ? -1 : static_cast<int>(line);
}

void set_notes_text(const std::string& text)
{
    filling_notes = 1;
    SetDlgItemTextA(hWnd_sim_dialog, JournalNotes, text.c_str());
    filling_notes = 0;
}

// Shows the chosen line's cards and notes, as its file holds them now; an
// unreadable file shows neither.
void show_line(int line)
{
    shown = line;
    write_failure_told = 0;
    const bool readable = line >= 0 && entries[static_cast<std::size_t>(line)].readable &&
                          read_kept_reading(entries[static_cast<std::size_t>(line)].name, shown_reading);
    shown_readable = readable ? 1 : 0;
    SetDlgItemTextA(hWnd_sim_dialog, JournalCards, readable ? cards_text(shown_reading).c_str() : "");
    set_notes_text(readable ? shown_reading.notes : "");
    EnableWindow(GetDlgItem(hWnd_sim_dialog, JournalNotes), readable ? TRUE : FALSE);
    EnableWindow(GetDlgItem(hWnd_sim_dialog, JournalLayOut), readable ? TRUE : FALSE);
    EnableWindow(GetDlgItem(hWnd_sim_dialog, JournalDelete), line >= 0 ? TRUE : FALSE);
}

void fill_list(int line)
{
    entries = list_journal();
    SendDlgItemMessageA(hWnd_sim_dialog, JournalList, LB_RESETCONTENT, 0, 0);
    for (const JournalEntry& entry : entries)
        SendDlgItemMessageA(hWnd_sim_dialog, JournalList, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(entry.line.c_str()));
    if (line >= static_cast<int>(entries.size())) line = static_cast<int>(entries.size()) - 1;
    if (line >= 0) SendDlgItemMessageA(hWnd_sim_dialog, JournalList, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    show_line(line);
}

// The notes field's whole text; a NUL typed or pasted ends what the field can hold.
std::string notes_text()
{
    const int length = GetWindowTextLengthA(GetDlgItem(hWnd_sim_dialog, JournalNotes));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetDlgItemTextA(hWnd_sim_dialog, JournalNotes, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Keeps what was typed in the shown reading's file; a failed write is told
// once for the reading and leaves the old file whole.
void keep_notes()
{
    if (shown < 0 || !shown_readable) return;
    const std::string& name = entries[static_cast<std::size_t>(shown)].name;
    const std::string typed = notes_text();
    if (typed == shown_reading.notes) return;
    KeptReading changed = shown_reading;
    changed.notes = typed;
    if (!rewrite_kept_reading(name, changed)) {
        if (!write_failure_told) {
            write_failure_told = 1;
            const std::string text = "The notes could not be written to " + journal_path(name) +
                                     ".\n\nThe file stays as it was.";
            MessageBoxA(hWnd_sim_dialog, text.c_str(), "Journal..", MB_OK | MB_ICONWARNING);
        }
        return;
    }
    shown_reading.notes = typed;
    page_behind = 1;
}

void bring_page_up_to_date()
{
    if (!page_behind) return;
    page_behind = 0;
    write_journal_page();
}

void delete_shown()
{
    if (shown < 0) return;
    const JournalEntry& entry = entries[static_cast<std::size_t>(shown)];
    const std::string question = "Delete " + entry.line + " (" + entry.name + ") from the journal?";
    if (MessageBoxA(hWnd_sim_dialog, question.c_str(), "Delete..", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!delete_kept_reading(entry.name)) {
        MessageBoxA(hWnd_sim_dialog, ("The file " + journal_path(entry.name) + " could not be deleted.").c_str(),
                    "Journal..", MB_OK | MB_ICONWARNING);
        return;
    }
    page_behind = 1;
    bring_page_up_to_date();
    fill_list(shown);
}

}  // namespace

void journal_cons()
{
    journal_lay_out_name.clear();
    shown = -1;
    page_behind = 0;
    fill_list(0);
}

void journal_KC(int command)
{
    const int control = LOWORD(static_cast<unsigned>(command));
    const int notification = HIWORD(static_cast<unsigned>(command));
    if (control == JournalNotes && notification == EN_CHANGE) {
        if (!filling_notes) keep_notes();
    } else if (control == JournalList && notification == LBN_SELCHANGE) {
        keep_notes();
        bring_page_up_to_date();
        show_line(selected_line());
    } else if (command == JournalDelete) {
        keep_notes();
        delete_shown();
    } else if (command == JournalOpenPage) {
        bring_page_up_to_date();
        if (!file_exists(JOURNAL_PAGE)) write_journal_page();
        show_page(hWnd_sim_dialog, JOURNAL_PAGE);
    } else if (command == JournalLayOut) {
        keep_notes();
        if (shown >= 0 && shown_readable) {
            journal_lay_out_name = entries[static_cast<std::size_t>(shown)].name;
            id = CloseCommand;
        }
    } else if (command == IDCANCEL || command == CloseCommand) {
        id = CloseCommand;
    }
    if (id == CloseCommand) {
        keep_notes();
        bring_page_up_to_date();
    }
}
