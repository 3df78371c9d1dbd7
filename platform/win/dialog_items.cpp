// Reaching a dialog's controls by id: thin wrappers over control messages.
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/window_object.h"

namespace platform {

// Looks a control up by scanning the dialog's direct children in list order, so the first of two
// equal ids wins. The wrappers below start from this lookup and hand over to the window text or
// message calls. An unknown dialog and an unknown id both give null.
HWND GetDlgItem(HWND dialog, int id)
{
    const win::Window* w = win::find(dialog);
    if (!w) return nullptr;
    for (HWND h : w->children) {
        const win::Window* c = win::find(h);
        if (c && c->id == id) return h;
    }
    return nullptr;
}

BOOL SetDlgItemTextA(HWND dialog, int id, const char* text)
{
    const HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowTextA(item, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, char* buffer, int maxCount)
{
    const HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves the caller an empty string instead of stale text; a maxCount of zero has no room
        // even for the terminator.
        if (buffer && maxCount > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, maxCount));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    const HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

}  // namespace platform
