// The window's procedure is wrapped, whatever made it (a dialog of the
// dialog manager, a control, a window of our classes): the wrapper answers
// WM_GETOBJECT, tells the focused drawn button when the window takes the
// focus, and hands every message on to the procedure it wraps.
#include "platform/win32/accessible_window.h"

#include <optional>

#include "platform/win32/client_accessible.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/described_windows.h"

namespace platform::win32 {
namespace {

// The window property that keeps the wrapped procedure.
constexpr const char* WrappedProcedure = "QZ.AccessibleWrapped";

::WNDPROC wrapped(::HWND window) { return reinterpret_cast<::WNDPROC>(::GetPropA(window, WrappedProcedure)); }

// The reference a screen reader's oleacc turns back into the object, which
// is marshalled in COM's multithreaded apartment; none when COM or the object
// cannot be had, and Windows' own answers instead.
std::optional<::LRESULT> client_object(::HWND window, ::WPARAM flags)
{
    const ComPtr<IAccessible> object = make_client_accessible(window);
    if (!object) return std::nullopt;
    ::LRESULT reference = 0;
    const auto marshal = [&] { reference = ::LresultFromObject(IID_IAccessible, flags, object.get()); };
    // A failure comes back as a negative HRESULT.
    if (!in_multithreaded_apartment(marshal) || reference <= 0) return std::nullopt;
    return reference;
}

::LRESULT CALLBACK answering_procedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    const ::WNDPROC next = wrapped(window);
    switch (message) {
    case WM_GETOBJECT:
        // The object's id travels in the low 32 bits.
        if (static_cast<::DWORD>(lParam) == static_cast<::DWORD>(OBJID_CLIENT)) {
            if (const auto reference = client_object(window, wParam)) return *reference;
        }
        break;
    case WM_SETFOCUS: {
        const ::LRESULT result = ::CallWindowProcA(next, window, message, wParam, lParam);
        if (::GetFocus() == window) tell_focused_button(window);
        return result;
    }
    case WM_NCDESTROY:
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<::LONG_PTR>(next));
        ::RemovePropA(window, WrappedProcedure);
        forget_window(window);
        break;
    default:
        break;
    }
    return ::CallWindowProcA(next, window, message, wParam, lParam);
}

}  // namespace

void answer_for_window(::HWND window)
{
    if (wrapped(window)) return;
    const auto previous = reinterpret_cast<::WNDPROC>(::GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!previous || !::SetPropA(window, WrappedProcedure, reinterpret_cast<::HANDLE>(previous))) return;
    ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<::LONG_PTR>(&answering_procedure));
}

}  // namespace platform::win32
