// The spread picker: the working folder's spreads listed by title, the chosen
// title mapped back to its file.
#include "spreads/spread_picker.h"

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/screen_effects.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"

using namespace platform;

std::vector<std::string> spreadfilenames;
// Forgotten each time the program's world starts anew.
const ModuleReset forget_spread_files([] { spreadfilenames.clear(); });

namespace {

constexpr int SpreadList = 104;
constexpr int StarButtonPointer = 19;
constexpr int CloseCommand = 3;

// The list is made hidden and shown once filled: a list shown while it fills
// repaints its scroll bar at every line, which costs a real Windows list dearly.
void create_spread_list()
{
    CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 10, 10, 220, 232,
                    hWnd_sim_dialog, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(SpreadList)), hInst2, nullptr);
}

// Shows the filled list with the focus, so the keys choose a line at once
// (the buttons come first in the tab order).
void show_spread_list()
{
    const HWND list = GetDlgItem(hWnd_sim_dialog, SpreadList);
    ShowWindow(list, SW_SHOW);
    SetFocus(list);
}

// Ordinary files only: the search gives no folders, and names starting with a
// dot are hidden on this system.
void list_spread_files()
{
    spreadfilenames.clear();
    FindData found;
    const long search = find_first("*.ZKS", &found);
    if (search < 0) return;
    do {
        if (found.name[0] != '.') spreadfilenames.emplace_back(found.name);
    } while (find_next(search, &found) == 0);
    find_close(search);
}

// The chosen list line's text into title; without a selection title keeps
// the last listed file's. Returns the line, or -1 when none is chosen.
int take_selected_title()
{
    const LRESULT line = SendDlgItemMessageA(hWnd_sim_dialog, SpreadList, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) return -1;
    const LRESULT length = SendDlgItemMessageA(hWnd_sim_dialog, SpreadList, LB_GETTEXTLEN, line, 0);
    if (length == LB_ERR) return -1;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessageA(hWnd_sim_dialog, SpreadList, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text.data()));
    MakeString(title, sizeof title, 1, text.c_str());
    return static_cast<int>(line);
}

}  // namespace

void open_or_create_new_spread_cons()
{
    create_spread_list();
    if (ShowStarButtonCursor) {
        SetButtonCursor(StarButtonPointer, IDOK);
        SetButtonCursor(StarButtonPointer, SpreadList);
    }
    list_spread_files();
    for (const std::string& name : spreadfilenames) {
        SendDlgItemMessageA(hWnd_sim_dialog, SpreadList, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(get_spread_name(name.c_str())));
    }
    show_spread_list();
}

void open_or_create_new_spread_KC(int command)
{
    if (command == IDOK) {
        const int line = take_selected_title();
        if (line >= 0 && line < static_cast<int>(spreadfilenames.size())) {
            // List line i shows the title of the file in slot i: the chosen
            // line is that file, even when another file has the same title.
            MakeString(SpreadFilename, sizeof SpreadFilename, 1, spreadfilenames[line].c_str());
            if (!get_spread_data(SpreadFilename)) SpreadFilename[0] = '\0';
        } else {
            open_new_spread_cons();
        }
        id = CloseCommand;
    } else if (command == IDCANCEL) {
        SpreadFilename[0] = '\0';
        id = CloseCommand;
    }
}

void open_new_spread_cons()
{
    char wanted[sizeof title];
    MakeString(wanted, sizeof wanted, 1, title);
    for (const std::string& name : spreadfilenames) {
        // A file that cannot be read has told the user so and is no match.
        if (get_spread_data(name.c_str()) && compare_strings(title, wanted) == 0) {
            MakeString(SpreadFilename, sizeof SpreadFilename, 1, name.c_str());
            return;
        }
    }
    MessageBoxA(nullptr, "Error opening file", "", MB_OK);
    SpreadFilename[0] = '\0';
}
