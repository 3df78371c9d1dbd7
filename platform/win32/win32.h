// The layer's public declarations together with the Win32 ones they forward
// to. Ours come first: <windows.h> then defines its constants as macros, which
// would otherwise rewrite our own declarations of the same names. After this
// header, a Win32 name is written ::Name and a constant by its macro (the
// values are the same), while our types are platform::Name.
#pragma once

#include "platform/api.h"
#include "platform/display.h"

#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>

namespace platform::win32 {

// Handles keep their value across the wall: our handle of a window, device
// context, menu, pointer, icon or drawing object is the Win32 one.
template <class To, class From>
To as(From handle)
{
    return reinterpret_cast<To>(handle);
}

inline ::RECT to_win(const platform::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline platform::RECT to_ours(const ::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline ::POINT to_win(const platform::POINT& p) { return {p.x, p.y}; }
inline platform::POINT to_ours(const ::POINT& p) { return {p.x, p.y}; }

inline ::MSG to_win(const platform::MSG& m)
{
    ::MSG w{};
    w.hwnd = as<::HWND>(m.hwnd);
    w.message = m.message;
    w.wParam = m.wParam;
    w.lParam = m.lParam;
    w.time = m.time;
    w.pt = to_win(m.pt);
    return w;
}

inline platform::MSG to_ours(const ::MSG& w)
{
    platform::MSG m;
    m.hwnd = as<platform::HWND>(w.hwnd);
    m.message = w.message;
    m.wParam = w.wParam;
    m.lParam = w.lParam;
    m.time = w.time;
    m.pt = to_ours(w.pt);
    return m;
}

// The Win32 instance of the program file, for the calls that want one: our
// instance handles name resource bundles instead.
inline ::HINSTANCE module_instance() { return ::GetModuleHandleA(nullptr); }

// Paints a control whose text has changed at once, as Windows programs do in
// a long loop that reads no messages (the shuffle's banner): a control
// repaints only when its WM_PAINT is handled. A top-level window is left to
// the program's own loop, whose painting code waits for its WM_PAINT.
inline void paint_changed_control(::HWND window)
{
    if (window && (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) ::UpdateWindow(window);
}

}  // namespace platform::win32
