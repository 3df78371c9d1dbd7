// The dialog runner: creates each window from its resource, drives its loop and
// hands every message and command to the owning module's callbacks.
#include "runner/dialog_runner.h"

#include "platform/api.h"
#include "runner/addresses.h"
#include "runner/desktop_pages.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"

using namespace platform;

HWND hWnd_sim_dialog = nullptr;
HWND hWndSimDialog = nullptr;
HWND hWnd_owid = nullptr;
HINSTANCE hInst2 = nullptr;
MSG msg_sim_dialog;
int FirstRun = 0;
int id = 0;
int CloseDialog = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(hWnd_sim_dialog, hWndSimDialog, hWnd_owid, hInst2, msg_sim_dialog, FirstRun, id,
                               CloseDialog);

namespace {

constexpr int CloseCommand = 3;

void make_current(HWND window)
{
    hWnd_sim_dialog = window;
    hWndSimDialog = window;
}

void report_creation_failure()
{
    char message[1000];
    MakeString(message, sizeof message, 3,
               "                         Could Not Create Dialog Box\nPlease report this error to ", SupportEmail,
               ".  Thankyou.");
    MessageBoxA(nullptr, message, "Error..", MB_OK);
}

}  // namespace

int DirectDialog(int resource, DialogCallback construct, DialogCallback perMessage, DialogCommandCallback command)
{
    FirstRun = 1;
    hWnd_owid = hWnd_sim_dialog;
    // This call's own copy of the outer window: a dialog nested inside this one
    // overwrites hWnd_owid, and the outermost window must end with no window
    // current rather than a destroyed one.
    HWND outer = hWnd_sim_dialog;
    id = 0;

    HWND dialog = CreateDialogParamA(hInst2, LOWORD(static_cast<unsigned>(resource)), outer, DlgProc, 0);
    if (dialog == nullptr) {
        report_creation_failure();
        make_current(outer);
        FirstRun = 0;
        return -1;
    }
    make_current(dialog);

    if (construct != nullptr) construct();
    FirstRun = 0;

    for (;;) {
        if (id == 0) {
            if (GetMessageA(&msg_sim_dialog, dialog, 0, 0) != 0) {
                if (msg_sim_dialog.message == SIM_DIALOG_COMMAND) {
                    id = static_cast<int>(msg_sim_dialog.wParam);
                } else if (msg_sim_dialog.message == WM_KEYDOWN && msg_sim_dialog.wParam == VK_F1) {
                    // Help is one key away in every window.
                    show_page(dialog, HelpPage);
                } else {
                    IsDialogMessageA(dialog, &msg_sim_dialog);
                }
                if (perMessage != nullptr) perMessage();
                continue;
            }
            // Retrieval ends only for the quit message, or when the window has
            // gone; a gone window can never deliver its close command.
            if (!IsWindow(dialog)) break;
        }
        if (command != nullptr) {
            command(id);
        } else {
            id = CloseCommand;
        }
        if (id == CloseCommand) CloseDialog = 1;
        id = 0;
        if (CloseDialog == 1) break;
    }

    CloseDialog = 0;
    DestroyWindow(dialog);
    make_current(outer);
    SendMessageA(outer, WM_PAINT, 0, 0);
    return 1;
}

extern "C" BOOL DlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        PostMessageA(hwnd, SIM_DIALOG_COMMAND, wParam, lParam);
        return TRUE;
    case WM_CLOSE:
        // The close button and Alt+F4 reach the command callback as the close command.
        PostMessageA(hwnd, SIM_DIALOG_COMMAND, CloseCommand, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

int CheckMessage(int message) { return msg_sim_dialog.message == static_cast<UINT>(message) ? 1 : 0; }

int GetwParam() { return static_cast<int>(msg_sim_dialog.wParam); }

unsigned int GetlParam() { return static_cast<unsigned int>(msg_sim_dialog.lParam); }

void Pause(int seconds, int anyTimer)
{
    HWND window = hWnd_sim_dialog;
    SetTimer(window, PAUSE_TIMER, static_cast<UINT>(seconds * 1000), nullptr);
    while (GetMessageA(&msg_sim_dialog, window, WM_TIMER, WM_TIMER) != 0) {
        if (msg_sim_dialog.wParam == PAUSE_TIMER || anyTimer != 0) break;
    }
    KillTimer(window, PAUSE_TIMER);
}
