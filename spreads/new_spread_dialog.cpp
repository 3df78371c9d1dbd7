// The new-spread dialog: title, file name and number of positions. Only input
// that passes every check leaves it with OK; the values then stand in the
// spread variables for the designer.
#include "spreads/new_spread_dialog.h"

#include <cstring>

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/screen_effects.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

int CancelNewSpread = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(CancelNewSpread);

namespace {

constexpr int TitleEdit = 101;
constexpr int FileNameEdit = 102;
constexpr int CountEdit = 103;
constexpr int StarButtonPointer = 19;
constexpr int CloseCommand = 3;

// The characters kept from each field.
constexpr int TitleLength = 49;
constexpr int FileNameLength = 12;
constexpr int CountLength = 2;

void show_error(const char* message) { MessageBoxA(hWnd_sim_dialog, message, "Error", MB_OK | MB_ICONWARNING); }

// The last four characters are compared one by one from the end, capitals only.
bool has_spread_extension(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length < 4) return false;
    return name[length - 1] == 'S' && name[length - 2] == 'K' && name[length - 3] == 'Z' && name[length - 4] == '.';
}

// Creates the file exclusively and removes it again: true when a spread of
// that name can be written later without replacing anything.
bool can_create_exclusively(const char* name)
{
    if (refused_file_name(name)) return false;
    const int handle = file_open(name, OPEN_WRITE | OPEN_CREATE | OPEN_EXCLUSIVE | OPEN_TEXT);
    if (handle == -1) return false;
    file_close(handle);
    file_make_writable(name);
    file_delete(name);
    return true;
}

// True unless the working folder refuses new files: a hidden trial file
// that the spread picker never lists is made there and removed again.
bool working_folder_writable()
{
    const char TRIAL[] = ".ZQTRIAL.ZKS";
    const int handle = file_open(TRIAL, OPEN_WRITE | OPEN_CREATE | OPEN_EXCLUSIVE);
    if (handle == -1) return file_exists(TRIAL);
    file_close(handle);
    file_delete(TRIAL);
    return true;
}

// Check 6 failed: a name that is taken or invalid, or a working folder where
// no file can be made whatever its name, which the message then names.
void report_uncreatable_file()
{
    char folder[260];
    if (refused_file_name(SpreadFilename) || file_exists(SpreadFilename) || working_folder_writable() ||
        !get_working_folder(folder, sizeof folder)) {
        show_error("You have entered either an invalid filename, or the filename of a file that already exists.");
        return;
    }
    char message[1000];
    MakeString(message, sizeof message, 3, "Your spread cannot be saved in the working folder ", folder,
               ": it cannot be written to.");
    show_error(message);
}

void accept_new_spread()
{
    // 1. and 2. The typed values go into the spread variables before any check.
    CancelNewSpread = 0;
    GetDlgItemTextA(hWnd_sim_dialog, TitleEdit, title, TitleLength + 1);
    GetDlgItemTextA(hWnd_sim_dialog, FileNameEdit, SpreadFilename, FileNameLength + 1);
    char count[CountLength + 1];
    GetDlgItemTextA(hWnd_sim_dialog, CountEdit, count, CountLength + 1);
    NumCards = char_to_int(count);
    NumHorizontal = 0;

    // 3. The first check that fails is reported and the dialog stays open.
    if (title[0] == '\0') {
        show_error("You must enter a title for your spread");
    } else if (SpreadFilename[0] == '\0') {
        show_error("You must enter a filename for your spread.");
    } else if (!has_spread_extension(SpreadFilename)) {
        show_error("The file must have the extension .ZKS!");
    } else if (NumCards < 1) {
        show_error("You must enter a value greater than zero for the number of cards in your spread.");
    } else if (NumCards > 15) {
        show_error("You must enter a value less than sixteen for the number of cards in your spread.");
    } else if (!can_create_exclusively(SpreadFilename)) {
        report_uncreatable_file();
    } else {
        // 4. The trial file is gone again; the designer saves the spread later.
        id = CloseCommand;
    }
}

}  // namespace

bool refused_file_name(const char* name)
{
    // A leading dot hides the file: the spread lists would never show it.
    if (name[0] == '.') return true;
    for (const char* c = name; *c != '\0'; ++c) {
        if (static_cast<unsigned char>(*c) < 32 || std::strchr("\\/:*?\"<>|", *c) != nullptr) return true;
    }
    return false;
}

void create_new_spread_con()
{
    if (ShowStarButtonCursor) SetButtonCursor(StarButtonPointer, IDOK);
}

void create_new_spread_key(int command)
{
    switch (command) {
    case 1:
        accept_new_spread();
        break;
    case 2:
    case CloseCommand:
        CancelNewSpread = 1;
        id = CloseCommand;
        break;
    default:
        break;
    }
}
