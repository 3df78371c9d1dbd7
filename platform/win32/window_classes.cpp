// Window classes of the program's own procedures, and the class pointer and
// icon shared by every window of a class.
#include "platform/win32/win32.h"

namespace {

// The parent of a window that only receives messages (a Win32 macro that
// names its HWND type, so it is taken outside our namespace).
const ::HWND MessageOnlyParent = HWND_MESSAGE;

}  // namespace

namespace platform {
namespace {

using win32::as;

// Our window procedures differ from Win32's in calling convention on 32-bit
// Windows, so every class of ours runs this one, which calls the procedure
// kept in the class's extra bytes.
::LRESULT CALLBACK class_window_proc(::HWND hwnd, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    const auto proc = reinterpret_cast<WNDPROC>(::GetClassLongPtrA(hwnd, 0));
    if (!proc) return ::DefWindowProcA(hwnd, message, wParam, lParam);
    return proc(as<HWND>(hwnd), message, wParam, lParam);
}

int class_value_index(int index)
{
    switch (index) {
    case GCL_HCURSOR: return GCLP_HCURSOR;
    case GCL_HICON: return GCLP_HICON;
    default: return 0;
    }
}

// True when the pointer is over a window of the same class as hwnd, so that a
// new class pointer shows at once instead of at the next move.
bool pointer_over_class_of(::HWND hwnd)
{
    ::POINT at{};
    if (!::GetCursorPos(&at)) return false;
    const ::HWND under = ::WindowFromPoint(at);
    return under && ::GetClassWord(under, GCW_ATOM) == ::GetClassWord(hwnd, GCW_ATOM);
}

}  // namespace

BOOL RegisterClassA(const WNDCLASSA* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return FALSE;
    ::WNDCLASSA c{};
    c.lpfnWndProc = &class_window_proc;
    c.cbClsExtra = sizeof(WNDPROC);
    c.hInstance = win32::module_instance();
    c.hCursor = windowClass->hCursor ? as<::HCURSOR>(windowClass->hCursor) : ::LoadCursorA(nullptr, IDC_ARROW);
    c.hIcon = as<::HICON>(windowClass->hIcon);
    c.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = windowClass->lpszClassName;
    if (!::RegisterClassA(&c)) return FALSE;
    // The procedure goes into the class once a window of it can be named: a
    // message-only window of the class, made and destroyed at once.
    const ::HWND probe = ::CreateWindowExA(0, c.lpszClassName, "", 0, 0, 0, 0, 0, MessageOnlyParent, nullptr, c.hInstance,
                                           nullptr);
    if (!probe) return FALSE;
    ::SetClassLongPtrA(probe, 0, reinterpret_cast<LONG_PTR>(windowClass->lpfnWndProc));
    ::DestroyWindow(probe);
    return TRUE;
}

std::uintptr_t SetClassLongA(HWND hwnd, int index, std::uintptr_t value)
{
    const int which = class_value_index(index);
    if (!which || !hwnd) return 0;
    const ::HWND window = as<::HWND>(hwnd);
    const auto previous = static_cast<std::uintptr_t>(::SetClassLongPtrA(window, which, static_cast<LONG_PTR>(value)));
    if (which == GCLP_HCURSOR && pointer_over_class_of(window)) ::SetCursor(reinterpret_cast<::HCURSOR>(value));
    // A window shows a new class icon in its caption and task bar button only
    // once it is told; the other windows of the class take it when made.
    if (which == GCLP_HICON) {
        ::SendMessageA(window, WM_SETICON, ICON_BIG, static_cast<::LPARAM>(value));
        ::SendMessageA(window, WM_SETICON, ICON_SMALL, static_cast<::LPARAM>(value));
    }
    return previous;
}

std::uintptr_t GetClassLongA(HWND hwnd, int index)
{
    const int which = class_value_index(index);
    if (!which || !hwnd) return 0;
    return static_cast<std::uintptr_t>(::GetClassLongPtrA(as<::HWND>(hwnd), which));
}

}  // namespace platform
