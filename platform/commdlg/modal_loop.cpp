// Program-wide modality and the own loop of message boxes and common dialogs.
#include "platform/commdlg/modal_loop.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/win/desktop.h"
#include "platform/window.h"

namespace platform::commdlg {

// Keeps the rest of the program out of reach while a box or dialog runs, and sizes and places that
// window. A caller creates ProgramModality first, then the dialog, runs run_modal_loop, and calls
// end() before destroying the dialog. The object holds the windows it disabled and the earlier
// focus, so nested dialogs unwind in reverse order.
ProgramModality::ProgramModality() : m_focus(GetFocus())
{
    // A copy: disabling may reorder the window manager's list.
    const std::vector<HWND> windows = win::desktop().z_order;
    for (HWND window : windows) {
        // Windows that are already disabled are not recorded, so a box opened over another dialog
        // gives back only what it took, and the outer dialog's windows stay disabled.
        if (IsWindow(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            m_disabled.push_back(window);
        }
    }
}

// Windows may have been destroyed during the loop, hence the IsWindow test. Clearing the list
// makes a second call harmless.
void ProgramModality::end()
{
    for (HWND window : m_disabled)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    m_disabled.clear();
}

ProgramModality::~ProgramModality()
{
    // Enabling comes first because a disabled window can't take the focus.
    end();
    if (IsWindow(m_focus))
        SetFocus(m_focus);
}

bool run_modal_loop(HWND dialog, const std::function<bool()>& done)
{
    MSG msg;
    // done() is tested before GetMessageA can block, so an answer set by the last message ends the
    // loop at once.
    while (!done() && IsWindow(dialog)) {
        if (!GetMessageA(&msg, dialog, 0, 0)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            break;
        }
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return true;
}

HWND top_level_owner(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return nullptr;
    // The style is tested before each step up, because GetParent of a popup gives its owner and
    // would lead past the top-level window.
    while (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        const HWND parent = GetParent(hwnd);
        if (!parent)
            break;
        hwnd = parent;
    }
    return hwnd;
}

void centre_over(HWND window, HWND owner)
{
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT over = area;
    if (IsWindow(owner) && IsWindowVisible(owner))
        GetWindowRect(owner, &over);
    int x = over.left + (over.right - over.left - width) / 2;
    int y = over.top + (over.bottom - over.top - height) / 2;
    // The minimum is taken before the maximum, so a window wider than the screen keeps its left
    // edge visible: at 1000 on 800, min gives at most -200 and max makes it 0.
    x = std::max<int>(std::min<int>(x, area.right - width), area.left);
    y = std::max<int>(std::min<int>(y, area.bottom - height), area.top);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void set_client_size(HWND window, int width, int height)
{
    RECT outer;
    RECT client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    // What the outer size has beyond the client size is the frame; adding it to the wanted client
    // size gives the outer size SetWindowPos takes.
    const int frame_x = (outer.right - outer.left) - (client.right - client.left);
    const int frame_y = (outer.bottom - outer.top) - (client.bottom - client.top);
    SetWindowPos(window, nullptr, 0, 0, width + frame_x, height + frame_y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace platform::commdlg
