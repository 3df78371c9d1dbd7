// The Windows layer's own checks, run under Wine by scripts/windows: what it
// must do as our own layer does, through the public headers only. Prints each
// failed check and ends with the count of checks passed and failed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "file_contract/file_contract_checks.h"
#include "platform/api.h"

using namespace platform;

namespace {

// Runs three groups of checks on the platform layer: the file contract, the random sequence, and
// windows with their menus, pointers, icons and messages made from a resource bundle in memory.
// Each group reports through check, which adds to passes or failures; main prints both totals and
// returns the failures, so 0 means success. The file group moves the process's current folder for
// each check and moves it back, and the window group destroys its dialogs before the last check.
int passes = 0;
int failures = 0;

void check(bool ok, const char* what)
{
    if (ok) {
        ++passes;
        return;
    }
    std::printf("FAIL: %s\n", what);
    ++failures;
}

// The file contract, each check in a new empty folder of its own.
void file_contract_holds()
{
    namespace fs = std::filesystem;
    // This path is absolute, so the folders built from it stay right while the current folder
    // changes.
    const fs::path start = fs::current_path();
    for (const file_contract::Check& c : file_contract::checks()) {
        const fs::path folder = start / (std::string("contract-") + c.name);
        // Clears what an earlier run left behind, so files from it cannot affect this check.
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::current_path(folder);
        const file_contract::Failures found = c.run();
        fs::current_path(start);
        // A contract check that returns two failures adds 2 to failures and nothing to passes; one
        // that returns none adds a single pass.
        for (const std::string& failure : found) check(false, (std::string(c.name) + ": " + failure).c_str());
        if (found.empty()) check(true, c.name);
    }
}

void random_is_our_sequence()
{
    random_seed(1);
    const int first = random_next();
    const int second = random_next();
    check(first == 41 && second == 18467, "the seed 1 gives 41, 18467 as our layer does");
}

// Carries the answer from dialog_proc to the check after the dialog is made. It stays FALSE if
// WM_INITDIALOG never comes or brings a value other than 1234.
BOOL CALLED_WITH_PARAM = FALSE;

BOOL dialog_proc(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        CALLED_WITH_PARAM = lParam == 1234;
        return TRUE;
    }
    return FALSE;
}

// GetWindowRect answers in screen coordinates, so both corners are converted to the dialog's
// client area, where they can be compared with the template whatever the dialog's place on the
// screen.
RECT control_rect(HWND dialog, int id)
{
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT topLeft{r.left, r.top};
    POINT bottomRight{r.right, r.bottom};
    ScreenToClient(dialog, &topLeft);
    ScreenToClient(dialog, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void dialogs_are_built_from_our_templates()
{
    ResourceBundle bundle;
    // The 1 before the controls ties this dialog to menu 1 below, which the menu checks reach
    // through GetMenu.
    bundle.dialogs.push_back({7, 0, 0, 100, 50, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, "Check", "MS Sans Serif", 8, 1,
                              {{"BUTTON", "OK", 1, 10, 20, 30, 40, BS_PUSHBUTTON},
                               {"EDIT", "", 2, 1, 3, 20, 10, ES_LEFT}}});
    // The caption is left empty so that the window text can only come from the dialogNames entry
    // for 8.
    bundle.dialogs.push_back({8, 0, 0, 60, 40, WS_POPUP | DS_SETFONT, "", "Nosferatu", 12, 0, {}});
    bundle.menus.push_back({1, {{"&Spread", {{"&Run", 901, false}, {nullptr, 0, false}, {"&HTMLise", 907, true}}}}});
    bundle.cursors.push_back({3, 9, 15, {"#o~."}});
    bundle.icons.push_back({2, 2, 2, {{'r', RGB(255, 0, 0)}}, {"r ", " r"}});
    bundle.dialogNames.push_back({8, "Large"});
    const HINSTANCE instance = make_instance(bundle);

    const HWND dialog = CreateDialogParamA(instance, 7, nullptr, dialog_proc, 1234);
    check(dialog != nullptr && CALLED_WITH_PARAM, "the dialog procedure gets WM_INITDIALOG with the parameter");
    RECT client;
    GetClientRect(dialog, &client);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height. With a 6 x 13 base, 100 * 6 / 4 = 150 and 50 * 13 / 8 = 81.25, rounded to 81.
    check(client.right == 150 && client.bottom == 81, "100 x 50 units of MS Sans Serif 8 are 150 x 81 pixels");
    const RECT button = control_rect(dialog, 1);
    // Left is 10 * 6 / 4 = 15 and top 20 * 13 / 8 = 32.5, rounded to 33. The size is 45 x 65,
    // which puts the right edge at 60 and the bottom at 98.
    check(button.left == 15 && button.top == 33 && button.right == 60 && button.bottom == 98,
          "a control is placed by the 6 x 13 base units, rounded half away from zero");
    const RECT edit = control_rect(dialog, 2);
    check(edit.left == 2 && edit.top == 5 && edit.right == 32 && edit.bottom == 21, "the second control follows the first");
    check(GetMenuState(GetMenu(dialog), 907, MF_BYCOMMAND) == MF_GRAYED, "the template's menu has its greyed item");
    check(GetMenuState(GetMenu(dialog), 901, MF_BYCOMMAND) == 0, "and its enabled one");
    // The order matters: the call on the left enables the item and answers its old greyed state,
    // then the right side reads the new state, 0.
    check(EnableMenuItem(GetMenu(dialog), 907, MF_BYCOMMAND | MF_ENABLED) == MF_GRAYED &&
              GetMenuState(GetMenu(dialog), 907, MF_BYCOMMAND) == 0,
          "EnableMenuItem answers the previous state");

    const HWND large = CreateDialogParamA(instance, 8, dialog, nullptr, 0);
    GetClientRect(large, &client);
    // These sizes follow from a 9 x 20 base: 60 * 9 / 4 = 135 and 40 * 20 / 8 = 100.
    check(client.right == 135 && client.bottom == 100, "60 x 40 units of Nosferatu 12 are 135 x 100 pixels");
    char name[16] = "";
    GetWindowTextA(large, name, sizeof name);
    check(std::string(name) == "Large", "a dialog without a caption has the name its bundle gives it as window text");
    check(CreateDialogParamA(instance, 99, nullptr, nullptr, 0) == nullptr, "an unknown template makes no dialog");

    check(LoadCursorA(instance, 3) != nullptr && LoadCursorA(instance, 4) == nullptr, "pointers come from their rows");
    check(LoadIconA(instance, 2) != nullptr, "icons come from their rows");
    const std::uintptr_t cursor = reinterpret_cast<std::uintptr_t>(LoadCursorA(instance, 3));
    SetClassLongA(dialog, GCL_HCURSOR, cursor);
    // The pointer was set through one dialog and is read through the other, which works because
    // both belong to the same window class.
    check(GetClassLongA(large, GCL_HCURSOR) == cursor, "a class pointer is shared by every window of the class");

    // Num Lock on in the state table is a press of the key, whose toggle the
    // program then reads once the press has come through its queue.
    check((GetKeyState(VK_NUMLOCK) & 1) == 0, "Num Lock starts off");
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks the key as down and the low bit as toggled on.
    keys[VK_NUMLOCK] = 0x81;
    SetKeyboardState(keys);
    MSG msg;
    // The toggle changes only as messages are handled, so the queue is pumped between looks, for
    // at most 40 waits of 25 ms, about a second.
    for (int i = 0; i < 40 && (GetKeyState(VK_NUMLOCK) & 1) == 0; ++i) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(25);
    }
    check((GetKeyState(VK_NUMLOCK) & 1) != 0, "SetKeyboardState switches Num Lock on with a press of the key");

    // A WM_PAINT sent by the program reaches its own message loop.
    while (PeekMessageA(&msg, dialog, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    SendMessageA(dialog, WM_PAINT, 0, 0);
    // The filter takes WM_PAINT alone, so other messages for the dialog stay queued.
    check(PeekMessageA(&msg, dialog, WM_PAINT, WM_PAINT, PM_REMOVE) && msg.message == WM_PAINT,
          "a sent WM_PAINT comes back through the queue");
    DispatchMessageA(&msg);

    // The dialog owns this window, and destroying an owner destroys what it owns, so the owned one
    // goes first while its handle is still valid.
    DestroyWindow(large);
    DestroyWindow(dialog);
    // A loop that runs while GetMessageA is nonzero would go on at -1, but ends at 0.
    check(GetMessageA(&msg, dialog, 0, 0) == 0, "retrieval for a window that is gone answers 0, not -1");
}

}  // namespace

int main()
{
    file_contract_holds();
    random_is_our_sequence();
    dialogs_are_built_from_our_templates();
    std::printf("win32: %d passed, %d failed\n", passes, failures);
    return failures;
}
