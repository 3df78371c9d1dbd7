// The message queue: posting, sending, retrieval with filters and timers,
// forwarded to user32.
#include "platform/win32/win32.h"

namespace platform {

using win32::as;

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return hwnd && ::PostMessageA(as<::HWND>(hwnd), message, wParam, lParam);
}

// A WM_PAINT sent by the program asks for the window to be painted again
// from the start; in Win32 a sent WM_PAINT alone paints nothing, as nothing is
// invalid. The window, its frame and its controls are made invalid instead,
// and the next retrieval of the program's loop brings the WM_PAINT that its
// own painting code (the reading, the designer's buttons) waits for. Painting
// at once here would take that WM_PAINT away from the loop, and erasing would
// wipe what the program drew with GetDC outside its painting code (the
// designer's background): only what was uncovered is erased, as ever.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd) return 0;
    const ::HWND window = as<::HWND>(hwnd);
    if (message == WM_PAINT) {
        if (::IsWindow(window))
            ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        return 0;
    }
    return ::SendMessageA(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) { ::PostQuitMessage(exitCode); }

// Win32 answers -1 for a window that has gone; the program's loops take 0
// as the end of their window and never see -1.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (!msg) return 0;
    if (hwnd && !::IsWindow(as<::HWND>(hwnd))) return 0;
    ::MSG m{};
    const BOOL got = ::GetMessageA(&m, as<::HWND>(hwnd), filterMin, filterMax);
    if (got == -1) return 0;
    *msg = win32::to_ours(m);
    return got;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg) return FALSE;
    ::MSG m{};
    if (!::PeekMessageA(&m, as<::HWND>(hwnd), filterMin, filterMax, removeFlags)) return FALSE;
    *msg = win32::to_ours(m);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg) return FALSE;
    const ::MSG m = win32::to_win(*msg);
    return ::TranslateMessage(&m);
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg) return 0;
    const ::MSG m = win32::to_win(*msg);
    return ::DispatchMessageA(&m);
}

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, void*)
{
    return ::SetTimer(as<::HWND>(hwnd), id, elapseMs, nullptr);
}

BOOL KillTimer(HWND hwnd, std::uintptr_t id) { return ::KillTimer(as<::HWND>(hwnd), id); }

}  // namespace platform
