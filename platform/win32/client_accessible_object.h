// The client area's object behind make_client_accessible, its members kept
// by what they answer: client_accessible.cpp (what the object is and which
// child an id names), client_accessible_properties.cpp (what each child says
// of itself and its action) and client_accessible_children.cpp (the children,
// their places, the focus and the way from one to another).
//
// Its child ids: CHILDID_SELF the area itself, 1 to n the drawn buttons in
// the order they were described, n + 1 on the standard object's own children
// (the window's controls), each its id + n. Screen readers call it on COM's
// threads: it reads a copy of what is described, asks Windows (which serves
// any thread) and presses a button by posting its message, so no program
// code runs inside a reader's call.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/win32/client_accessible.h"
#include "platform/win32/described_windows.h"

namespace platform::win32::client_area {

VARIANT child_id(::LONG id);
// A child of the standard object, numbered after the drawn buttons.
void shift_standard_child(VARIANT* v, ::LONG buttons);
// The keyboard focus of the window's thread is on the window itself.
bool has_keyboard_focus(::HWND window);
::RECT on_screen(::HWND window, ::RECT r);

// What a child id names now.
struct Child {
    enum class Kind { Self, Button, Standard, Unknown };
    Kind kind = Kind::Unknown;
    ::LONG buttons = 0;  // how many the window has
    KeptButton button;   // Kind::Button
    ::LONG id = 0;       // Kind::Button: 1 to buttons; else the standard object's id
    VARIANT standard_id() const { return child_id(id); }
};

class ClientAccessible final : public IAccessible, public IEnumVARIANT, public IOleWindow {
public:
    ClientAccessible(::HWND window, ComPtr<IAccessible> standard, ::ULONG cursor = 0);

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(::ULONG) AddRef() override;
    STDMETHODIMP_(::ULONG) Release() override;

    // IDispatch: screen readers call IAccessible itself.
    STDMETHODIMP GetTypeInfoCount(::UINT* count) override;
    STDMETHODIMP GetTypeInfo(::UINT, ::LCID, ITypeInfo**) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, ::UINT, ::LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID, REFIID, ::LCID, ::WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, ::UINT*) override;

    // IAccessible: what each child says of itself and its action.
    STDMETHODIMP get_accName(VARIANT id, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT id, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT id, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT id, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT id, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT id, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT id, ::LONG* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override;
    STDMETHODIMP get_accDefaultAction(VARIANT id, BSTR* action) override;
    STDMETHODIMP accDoDefaultAction(VARIANT id) override;
    STDMETHODIMP accSelect(::LONG flags, VARIANT id) override;
    STDMETHODIMP put_accName(VARIANT id, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT id, BSTR value) override;

    // IAccessible: the children, their places, the focus.
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(::LONG* count) override;
    STDMETHODIMP get_accChild(VARIANT id, IDispatch** child) override;
    STDMETHODIMP get_accFocus(VARIANT* focus) override;
    STDMETHODIMP get_accSelection(VARIANT* selection) override;
    STDMETHODIMP accLocation(::LONG* left, ::LONG* top, ::LONG* width, ::LONG* height, VARIANT id) override;
    STDMETHODIMP accNavigate(::LONG direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(::LONG x, ::LONG y, VARIANT* hit) override;

    // IEnumVARIANT: the drawn buttons, then the standard object's children.
    STDMETHODIMP Next(::ULONG wanted, VARIANT* items, ::ULONG* fetched) override;
    STDMETHODIMP Skip(::ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumVARIANT** copy) override;

    // IOleWindow: the window a reader's oleacc finds the object's by.
    STDMETHODIMP GetWindow(::HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(::BOOL) override;

private:
    ~ClientAccessible() = default;

    ::LONG standard_children() const;
    Child resolve(const VARIANT& id) const;
    // Answers for a drawn button with on_button, for the rest with the
    // standard object under the id it knows.
    template <class OnButton, class OnStandard>
    ::HRESULT answer(const Child& child, OnButton on_button, OnStandard on_standard) const
    {
        switch (child.kind) {
        case Child::Kind::Button:
            return on_button(child.button);
        case Child::Kind::Unknown:
            return E_INVALIDARG;
        default:
            return on_standard(child.standard_id());
        }
    }
    template <class OnButton, class OnStandard>
    ::HRESULT answer(const VARIANT& id, OnButton on_button, OnStandard on_standard) const
    {
        return answer(resolve(id), on_button, on_standard);
    }
    ::LONG button_state(const KeptButton& button) const;
    // The standard children from the cursor on (the cursor at or past the buttons).
    ::ULONG next_standard_children(::ULONG wanted, VARIANT* items, ::ULONG buttons);

    std::atomic<::ULONG> m_references{1};
    const ::HWND m_window;
    const ComPtr<IAccessible> m_standard;
    std::mutex m_cursor_mutex;
    ::ULONG m_cursor;
};

}  // namespace platform::win32::client_area
