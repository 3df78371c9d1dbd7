// What each child of the client area says of itself, and its action: a
// drawn button answers from its description, the rest as Windows does.
#include <string>

#include "platform/win32/client_accessible_object.h"

namespace platform::win32::client_area {
namespace {

// The program's text, in the Windows code page, as a new BSTR; none for an empty text.
::HRESULT to_bstr(const std::string& text, BSTR* out)
{
    // S_FALSE is a success code, so a button without text counts as having nothing to say and not
    // as a failure. The out string is left alone here, which is why the callers set it to null
    // before they call.
    if (text.empty()) return S_FALSE;
    const int size = static_cast<int>(text.size());
    // The first conversion only measures. The size passed leaves out the terminating zero, so the
    // count does too; SysAllocStringLen adds the terminator itself, and its null source leaves the
    // characters for the second conversion to fill.
    const int wide = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (wide <= 0) return E_FAIL;
    *out = ::SysAllocStringLen(nullptr, static_cast<::UINT>(wide));
    if (!*out) return E_OUTOFMEMORY;
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, *out, wide);
    return S_OK;
}

// What a drawn button has not.
::HRESULT not_of_a_button(const KeptButton&) { return DISP_E_MEMBERNOTFOUND; }

}  // namespace

STDMETHODIMP ClientAccessible::get_accName(VARIANT id, BSTR* name)
{
    if (!name) return E_POINTER;
    *name = nullptr;
    // The first callable serves a drawn button, the second everything handed to Windows' standard
    // object. The name is already null by now, so a path that fails or has no text never leaves
    // the caller a stray pointer to free.
    return answer(id, [&](const KeptButton& b) { return to_bstr(b.name, name); },
                  [&](VARIANT standard) { return m_standard->get_accName(standard, name); });
}

STDMETHODIMP ClientAccessible::get_accValue(VARIANT id, BSTR* value)
{
    if (!value) return E_POINTER;
    *value = nullptr;
    return answer(id, not_of_a_button, [&](VARIANT standard) { return m_standard->get_accValue(standard, value); });
}

// The area's own description is the one the program gave its window, if any.
STDMETHODIMP ClientAccessible::get_accDescription(VARIANT id, BSTR* description)
{
    if (!description) return E_POINTER;
    *description = nullptr;
    // Resolved here and not left to answer, because the area itself has to be picked out first;
    // the resolved child is then passed on, so the id is looked up once.
    const Child child = resolve(id);
    if (child.kind == Child::Kind::Self) {
        // described returns a copy made under its lock, so the text stays whole even if the
        // program's thread changes the description meanwhile.
        const std::string own = described(m_window).description;
        // Only a text that is there ends the call; an empty one falls through to the common answer
        // below.
        if (!own.empty()) return to_bstr(own, description);
    }
    return answer(child, [&](const KeptButton& b) { return to_bstr(b.description, description); },
                  [&](VARIANT standard) { return m_standard->get_accDescription(standard, description); });
}

STDMETHODIMP ClientAccessible::get_accRole(VARIANT id, VARIANT* role)
{
    if (!role) return E_POINTER;
    ::VariantInit(role);
    return answer(
        id,
        [&](const KeptButton&) {
            *role = child_id(ROLE_SYSTEM_PUSHBUTTON);
            return S_OK;
        },
        [&](VARIANT standard) { return m_standard->get_accRole(standard, role); });
}

STDMETHODIMP ClientAccessible::get_accState(VARIANT id, VARIANT* state)
{
    if (!state) return E_POINTER;
    ::VariantInit(state);
    return answer(
        id,
        [&](const KeptButton& b) {
            *state = child_id(button_state(b));
            return S_OK;
        },
        [&](VARIANT standard) { return m_standard->get_accState(standard, state); });
}

// Focused while the program's focus is on it and the window has the keyboard's.
::LONG ClientAccessible::button_state(const KeptButton& button) const
{
    ::LONG state = STATE_SYSTEM_FOCUSABLE;
    // A drawn button has no window of its own, so it takes these states from the window it is
    // drawn in. In a hidden but enabled window without the keyboard, even the focused button
    // reports just focusable and invisible.
    if (!::IsWindowVisible(m_window)) state |= STATE_SYSTEM_INVISIBLE;
    if (!::IsWindowEnabled(m_window)) state |= STATE_SYSTEM_UNAVAILABLE;
    if (button.focused && has_keyboard_focus(m_window)) state |= STATE_SYSTEM_FOCUSED;
    return state;
}

STDMETHODIMP ClientAccessible::get_accHelp(VARIANT id, BSTR* help)
{
    if (!help) return E_POINTER;
    *help = nullptr;
    return answer(id, not_of_a_button, [&](VARIANT standard) { return m_standard->get_accHelp(standard, help); });
}

STDMETHODIMP ClientAccessible::get_accHelpTopic(BSTR* file, VARIANT id, ::LONG* topic)
{
    return answer(id, not_of_a_button,
                  [&](VARIANT standard) { return m_standard->get_accHelpTopic(file, standard, topic); });
}

STDMETHODIMP ClientAccessible::get_accKeyboardShortcut(VARIANT id, BSTR* shortcut)
{
    if (!shortcut) return E_POINTER;
    *shortcut = nullptr;
    return answer(id, not_of_a_button,
                  [&](VARIANT standard) { return m_standard->get_accKeyboardShortcut(standard, shortcut); });
}

STDMETHODIMP ClientAccessible::get_accDefaultAction(VARIANT id, BSTR* action)
{
    if (!action) return E_POINTER;
    *action = nullptr;
    return answer(
        id,
        [&](const KeptButton&) {
            *action = ::SysAllocString(L"Press");
            // The source text is never null, so a null result can only mean that memory ran out.
            return *action ? S_OK : E_OUTOFMEMORY;
        },
        [&](VARIANT standard) { return m_standard->get_accDefaultAction(standard, action); });
}

// The press reaches the program as its own input does, through the window's
// queue, as Enter on the button would.
STDMETHODIMP ClientAccessible::accDoDefaultAction(VARIANT id)
{
    return answer(
        id,
        [&](const KeptButton& b) -> ::HRESULT {
            // A posted message reaches a disabled or hidden window all the same, whereas real
            // input would not, so the press has to be refused here.
            if (!::IsWindowVisible(m_window) || !::IsWindowEnabled(m_window)) return E_FAIL;
            // The message and wparam are the pair that also identifies the button in keep_button.
            // Posting returns at once: S_OK means the press was queued, not that the program has
            // acted on it, and the work is done on the window's own thread.
            return ::PostMessageA(m_window, b.message, b.wparam, 0) ? S_OK : E_FAIL;
        },
        [&](VARIANT standard) { return m_standard->accDoDefaultAction(standard); });
}

STDMETHODIMP ClientAccessible::accSelect(::LONG flags, VARIANT id)
{
    return answer(id, not_of_a_button, [&](VARIANT standard) { return m_standard->accSelect(flags, standard); });
}

STDMETHODIMP ClientAccessible::put_accName(VARIANT id, BSTR name)
{
    // A button's name comes from the program through keep_button, so a client cannot replace it.
    return answer(id, not_of_a_button, [&](VARIANT standard) { return m_standard->put_accName(standard, name); });
}

STDMETHODIMP ClientAccessible::put_accValue(VARIANT id, BSTR value)
{
    return answer(id, not_of_a_button, [&](VARIANT standard) { return m_standard->put_accValue(standard, value); });
}

}  // namespace platform::win32::client_area
