// Windows: creation, placement, text, focus and painting requests forwarded
// to user32, with our handles and structs converted on the way.
#include "platform/win32/win32.h"

namespace platform {

using win32::as;

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU hMenu, HINSTANCE, void* param)
{
    // The caller's instance is ignored: RegisterClassA registers our classes under
    // module_instance(), and the lookup by class name has to use the same one. For a child window
    // hMenu carries the control id, which the cast leaves unchanged.
    const ::HWND created = ::CreateWindowExA(exStyle, className, text, style, x, y, width, height, as<::HWND>(parent),
                                             as<::HMENU>(hMenu), win32::module_instance(), param);
    // A control made at run time on a dialog takes the dialog's font, as the
    // controls of its template do.
    if (created && parent && (style & WS_CHILD)) {
        // Zero means the parent uses the system font, which a new control has already, so nothing
        // is sent. The font arrives after creation has finished, so a control's WM_CREATE handler
        // can't measure with it yet.
        const LRESULT font = ::SendMessageA(as<::HWND>(parent), WM_GETFONT, 0, 0);
        if (font) ::SendMessageA(created, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    }
    return as<HWND>(created);
}

BOOL DestroyWindow(HWND hwnd) { return ::DestroyWindow(as<::HWND>(hwnd)); }
BOOL IsWindow(HWND hwnd) { return hwnd && ::IsWindow(as<::HWND>(hwnd)); }
BOOL IsWindowVisible(HWND hwnd) { return ::IsWindowVisible(as<::HWND>(hwnd)); }
BOOL IsChild(HWND parent, HWND hwnd) { return ::IsChild(as<::HWND>(parent), as<::HWND>(hwnd)); }
// For a popup window the result is its owner, not a parent that contains it.
HWND GetParent(HWND hwnd) { return as<HWND>(::GetParent(as<::HWND>(hwnd))); }
// The result tells whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int cmdShow) { return ::ShowWindow(as<::HWND>(hwnd), cmdShow); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    if (!placement) return FALSE;
    ::WINDOWPLACEMENT w{};
    // Win32 checks this length and refuses the call if it isn't set first.
    w.length = sizeof w;
    if (!::GetWindowPlacement(as<::HWND>(hwnd), &w)) return FALSE;
    placement->flags = w.flags;
    placement->showCmd = w.showCmd;
    placement->ptMinPosition = win32::to_ours(w.ptMinPosition);
    placement->ptMaxPosition = win32::to_ours(w.ptMaxPosition);
    placement->rcNormalPosition = win32::to_ours(w.rcNormalPosition);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(as<::HWND>(hwnd), as<::HWND>(insertAfter), x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return ::MoveWindow(as<::HWND>(hwnd), x, y, width, height, repaint);
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    ::RECT r{};
    // The rectangle is filled only on success, so a caller that ignores the result goes on with
    // its old values.
    if (!rect || !::GetClientRect(as<::HWND>(hwnd), &r)) return FALSE;
    *rect = win32::to_ours(r);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    ::RECT r{};
    if (!rect || !::GetWindowRect(as<::HWND>(hwnd), &r)) return FALSE;
    *rect = win32::to_ours(r);
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    if (!point) return FALSE;
    ::POINT p = win32::to_win(*point);
    // The conversion works on a copy: if it fails, the caller's point keeps its client
    // coordinates.
    if (!::ClientToScreen(as<::HWND>(hwnd), &p)) return FALSE;
    *point = win32::to_ours(p);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    if (!point) return FALSE;
    ::POINT p = win32::to_win(*point);
    // As in ClientToScreen, a failed conversion leaves the caller's point as it was, still in
    // screen coordinates.
    if (!::ScreenToClient(as<::HWND>(hwnd), &p)) return FALSE;
    *point = win32::to_ours(p);
    return TRUE;
}

HWND WindowFromPoint(POINT screenPoint) { return as<HWND>(::WindowFromPoint(win32::to_win(screenPoint))); }

BOOL SetWindowTextA(HWND hwnd, const char* text)
{
    const ::HWND window = as<::HWND>(hwnd);
    if (!::SetWindowTextA(window, text)) return FALSE;
    // For a child window this can run its WM_PAINT handler before SetWindowTextA returns, so a
    // caller must be ready for painting at this point.
    win32::paint_changed_control(window);
    return TRUE;
}
// maxCount includes the terminating zero, while GetWindowTextLengthA leaves it out: a text of
// length 10 needs a buffer of 11. A longer text is cut to fit.
int GetWindowTextA(HWND hwnd, char* buffer, int maxCount) { return ::GetWindowTextA(as<::HWND>(hwnd), buffer, maxCount); }
int GetWindowTextLengthA(HWND hwnd) { return ::GetWindowTextLengthA(as<::HWND>(hwnd)); }
LONG GetWindowLongA(HWND hwnd, int index) { return ::GetWindowLongA(as<::HWND>(hwnd), index); }
int GetDlgCtrlID(HWND hwnd) { return ::GetDlgCtrlID(as<::HWND>(hwnd)); }

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    // Null stands for the whole client area, so it has to be passed on as null; an empty rectangle
    // in its place would mark nothing for repainting.
    if (!rect) return ::InvalidateRect(as<::HWND>(hwnd), nullptr, erase);
    const ::RECT r = win32::to_win(*rect);
    return ::InvalidateRect(as<::HWND>(hwnd), &r, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    // Null again means the whole client area, here to cancel its pending repaint.
    if (!rect) return ::ValidateRect(as<::HWND>(hwnd), nullptr);
    const ::RECT r = win32::to_win(*rect);
    return ::ValidateRect(as<::HWND>(hwnd), &r);
}

BOOL UpdateWindow(HWND hwnd) { return ::UpdateWindow(as<::HWND>(hwnd)); }
// The result is nonzero if the window was disabled before the call, so zero is no sign of failure.
BOOL EnableWindow(HWND hwnd, BOOL enable) { return ::EnableWindow(as<::HWND>(hwnd), enable); }
BOOL IsWindowEnabled(HWND hwnd) { return ::IsWindowEnabled(as<::HWND>(hwnd)); }
// Returns the window that had the focus before, or null if there was none; the focus messages are
// handled before the call returns.
HWND SetFocus(HWND hwnd) { return as<HWND>(::SetFocus(as<::HWND>(hwnd))); }
HWND GetFocus() { return as<HWND>(::GetFocus()); }
HWND GetActiveWindow() { return as<HWND>(::GetActiveWindow()); }
HWND SetCapture(HWND hwnd) { return as<HWND>(::SetCapture(as<::HWND>(hwnd))); }
BOOL ReleaseCapture() { return ::ReleaseCapture(); }
HWND GetCapture() { return as<HWND>(::GetCapture()); }

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(as<::HWND>(hwnd), message, wParam, lParam);
}

int GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

}  // namespace platform
