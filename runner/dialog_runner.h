// The dialog runner: every window's message loop, the current window and the
// current message through which the callbacks see them.
#pragma once

#include "platform/types.h"

// The runner's private message: DlgProc posts each command to the window
// itself as this message, so commands arrive through the queue in order.
constexpr platform::UINT SIM_DIALOG_COMMAND = 1124;  // WM_USER + 100

// Timers shared by several windows.
constexpr int REPAINT_TIMER = 1;
constexpr int PAUSE_TIMER = 9876;

extern platform::HWND hWnd_sim_dialog;  // the current window
extern platform::HWND hWndSimDialog;    // the same handle under its second name
extern platform::HWND hWnd_owid;        // the window that was current when the last dialog started
extern platform::HINSTANCE hInst2;      // the program's resources
extern platform::MSG msg_sim_dialog;    // the message retrieved last
extern int FirstRun;                    // 1 while a construct callback does its one-time set-up
extern int id;                          // pending command: 0 none, 3 close
extern int CloseDialog;                 // the loop's close flag

using DialogCallback = void (*)();
using DialogCommandCallback = void (*)(int command);

// Opens dialog `resource` owned by the current window and runs its loop until
// it closes. Returns 1, or -1 (after telling the user) when it could not be made.
int DirectDialog(int resource, DialogCallback construct, DialogCallback perMessage, DialogCommandCallback command);

// The dialog procedure of every window the runner opens: commands and the close
// request become SIM_DIALOG_COMMAND.
extern "C" platform::BOOL DlgProc(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                                  platform::LPARAM lParam);

int CheckMessage(int message);  // 1 when the current message has this id
int GetwParam();
unsigned int GetlParam();

// Waits `seconds` for the current window's pause timer, or for any of its
// timers when anyTimer is not 0. The timer messages it meets are used up.
void Pause(int seconds, int anyTimer);
