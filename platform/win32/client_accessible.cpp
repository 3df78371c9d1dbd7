// What the client area's object is: its interfaces, its window, and which
// child an id names now.
#include "platform/win32/client_accessible_object.h"

namespace platform::win32 {
namespace client_area {

VARIANT child_id(::LONG id)
{
    VARIANT v;
    ::VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = id;
    return v;
}

// Turns the standard object's numbering into ours, the reverse of what resolve does: with 3
// buttons, its child 2 becomes 5. CHILDID_SELF, which is 0, and variants that hold an object or
// nothing pass unchanged.
void shift_standard_child(VARIANT* v, ::LONG buttons)
{
    if (V_VT(v) == VT_I4 && V_I4(v) > 0) V_I4(v) += buttons;
}

// Asks about the window's own thread, since a reader's call arrives on another one, where GetFocus
// would not see this window's focus.
bool has_keyboard_focus(::HWND window)
{
    ::GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus == window;
}

::RECT on_screen(::HWND window, ::RECT r)
{
    ::MapWindowPoints(window, nullptr, reinterpret_cast<::POINT*>(&r), 2);
    return r;
}

// The reference count starts at 1, so whoever creates the object must adopt the pointer; one more
// AddRef there would keep it alive for good.
ClientAccessible::ClientAccessible(::HWND window, ComPtr<IAccessible> standard, ::ULONG cursor)
    : m_window(window), m_standard(std::move(standard)), m_cursor(cursor)
{
}

STDMETHODIMP ClientAccessible::QueryInterface(REFIID iid, void** out)
{
    if (!out) return E_POINTER;
    // Each of the three bases brings its own IUnknown. Going through IAccessible every time gives
    // the one stable IUnknown pointer that COM compares objects by.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IAccessible)) {
        *out = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(iid, IID_IEnumVARIANT)) {
        *out = static_cast<IEnumVARIANT*>(this);
    } else if (IsEqualIID(iid, IID_IOleWindow)) {
        *out = static_cast<IOleWindow*>(this);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(::ULONG) ClientAccessible::AddRef() { return ++m_references; }

STDMETHODIMP_(::ULONG) ClientAccessible::Release()
{
    // The count is kept in a local because the object, and m_references with it, is gone after the
    // delete.
    const ::ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
}

STDMETHODIMP ClientAccessible::GetTypeInfoCount(::UINT* count)
{
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP ClientAccessible::GetTypeInfo(::UINT, ::LCID, ITypeInfo**) { return E_NOTIMPL; }

STDMETHODIMP ClientAccessible::GetIDsOfNames(REFIID, LPOLESTR*, ::UINT, ::LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP ClientAccessible::Invoke(DISPID, REFIID, ::LCID, ::WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, ::UINT*)
{
    return E_NOTIMPL;
}

STDMETHODIMP ClientAccessible::GetWindow(::HWND* window)
{
    if (!window) return E_POINTER;
    *window = m_window;
    return S_OK;
}

STDMETHODIMP ClientAccessible::ContextSensitiveHelp(::BOOL) { return E_NOTIMPL; }

::LONG ClientAccessible::standard_children() const
{
    ::LONG count = 0;
    // A failed call counts as no children, so callers can add the result without checking it.
    return SUCCEEDED(m_standard->get_accChildCount(&count)) && count > 0 ? count : 0;
}

Child ClientAccessible::resolve(const VARIANT& id) const
{
    Child child;
    // An id that is not a plain number stays Unknown, which answer and accNavigate turn into
    // E_INVALIDARG.
    if (V_VT(&id) != VT_I4) return child;
    // The count and the button come from one copy of the description, so they agree even if the
    // program describes the window anew meanwhile.
    const WindowDescription d = described(m_window);
    child.buttons = static_cast<::LONG>(d.buttons.size());
    const ::LONG n = V_I4(&id);
    if (n == CHILDID_SELF) {
        // The id stays 0, which is CHILDID_SELF, so standard_id names the area to the standard
        // object too.
        child.kind = Child::Kind::Self;
    } else if (n >= 1 && n <= child.buttons) {
        child.kind = Child::Kind::Button;
        child.button = d.buttons[static_cast<std::size_t>(n - 1)];
        child.id = n;
    } else if (n > child.buttons && n <= child.buttons + standard_children()) {
        // With 3 buttons and 2 standard children, ids 4 and 5 become the standard object's 1 and
        // 2, and 6 is Unknown. An id is a position, so it can name another child once the number
        // of buttons changes.
        child.kind = Child::Kind::Standard;
        child.id = n - child.buttons;
    }
    return child;
}

}  // namespace client_area

ComPtr<IAccessible> make_client_accessible(::HWND window)
{
    ComPtr<IAccessible> standard;
    // Without a standard object there is nothing to forward to; the empty result makes
    // client_object give up, and WM_GETOBJECT goes on to the wrapped procedure.
    if (FAILED(::CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, standard.put_void())) || !standard)
        return {};
    return ComPtr<IAccessible>::adopt(new client_area::ClientAccessible(window, std::move(standard)));
}

}  // namespace platform::win32
