// The client area's children as a screen reader walks them: how many, which
// holds the focus, where each lies, which lies at a point, the way from one
// to the next, and their list (IEnumVARIANT).
#include <algorithm>

#include "platform/win32/client_accessible_object.h"

namespace platform::win32::client_area {

STDMETHODIMP ClientAccessible::get_accParent(IDispatch** parent) { return m_standard->get_accParent(parent); }

STDMETHODIMP ClientAccessible::get_accChildCount(::LONG* count)
{
    if (!count) return E_POINTER;
    *count = static_cast<::LONG>(described(m_window).buttons.size()) + standard_children();
    return S_OK;
}

// A drawn button is a simple element, known by its id alone.
STDMETHODIMP ClientAccessible::get_accChild(VARIANT id, IDispatch** child)
{
    if (!child) return E_POINTER;
    *child = nullptr;
    // S_FALSE with a null child tells the reader that the button has no object of its own and is
    // to be asked about through this one, by id.
    return answer(id, [](const KeptButton&) { return S_FALSE; },
                  [&](VARIANT standard) { return m_standard->get_accChild(standard, child); });
}

STDMETHODIMP ClientAccessible::get_accFocus(VARIANT* focus)
{
    if (!focus) return E_POINTER;
    ::VariantInit(focus);
    const WindowDescription d = described(m_window);
    const auto focused = std::find_if(d.buttons.begin(), d.buttons.end(), [](const KeptButton& b) { return b.focused; });
    // The button marked as focused counts only while the window itself has the keyboard focus.
    // When a control inside it or another window has the focus, the standard object answers.
    if (focused != d.buttons.end() && has_keyboard_focus(m_window)) {
        *focus = child_id(static_cast<::LONG>(focused - d.buttons.begin()) + 1);
        return S_OK;
    }
    const ::HRESULT result = m_standard->get_accFocus(focus);
    // The variant was initialised above, so if the call fails without filling it, the shift finds
    // it empty and leaves it alone.
    shift_standard_child(focus, static_cast<::LONG>(d.buttons.size()));
    return result;
}

STDMETHODIMP ClientAccessible::get_accSelection(VARIANT* selection)
{
    if (!selection) return E_POINTER;
    const ::HRESULT result = m_standard->get_accSelection(selection);
    shift_standard_child(selection, static_cast<::LONG>(described(m_window).buttons.size()));
    return result;
}

STDMETHODIMP ClientAccessible::accLocation(::LONG* left, ::LONG* top, ::LONG* width, ::LONG* height, VARIANT id)
{
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    // The four results are zeroed first, so an unknown id returns E_INVALIDARG with an empty
    // place.
    return answer(
        id,
        [&](const KeptButton& b) {
            // Buttons are described in client coordinates, while a reader expects screen
            // coordinates with a width and a height.
            const ::RECT r = on_screen(m_window, b.rect);
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        },
        [&](VARIANT standard) { return m_standard->accLocation(left, top, width, height, standard); });
}

// Among the buttons and on to the standard children after them; the
// program's own arrow keys move its focus by the cards' places.
STDMETHODIMP ClientAccessible::accNavigate(::LONG direction, VARIANT start, VARIANT* end)
{
    if (!end) return E_POINTER;
    ::VariantInit(end);
    const Child from = resolve(start);
    ::LONG to = 0;
    switch (from.kind) {
    case Child::Kind::Unknown:
        return E_INVALIDARG;
    case Child::Kind::Button:
        // With 3 buttons and 2 standard children, the way on from button 3 leads to id 4, the
        // first standard child. With no standard children there is no next one, and to stays 0.
        if (direction == NAVDIR_NEXT && from.id < from.buttons + standard_children()) to = from.id + 1;
        if (direction == NAVDIR_PREVIOUS) to = from.id - 1;
        // Reached by going back from button 1, on from the last child, or in any other direction.
        // The standard object is not asked, as it does not know the buttons.
        if (to <= 0) return S_FALSE;
        break;
    case Child::Kind::Self:
        if (from.buttons > 0 && direction == NAVDIR_FIRSTCHILD) to = 1;
        // The last child is a button only when no standard children follow; otherwise the standard
        // object names its own last child, and the id is shifted below.
        if (from.buttons > 0 && direction == NAVDIR_LASTCHILD && standard_children() == 0) to = from.buttons;
        break;
    case Child::Kind::Standard:
        // Here from.id is the standard object's number, so 1 is the child right after the last
        // button. Without buttons to stays 0 and the standard object answers.
        if (direction == NAVDIR_PREVIOUS && from.id == 1) to = from.buttons;
        break;
    }
    if (to > 0) {
        *end = child_id(to);
        return S_OK;
    }
    const ::HRESULT result = m_standard->accNavigate(direction, from.standard_id(), end);
    // The area's siblings keep the ids its parent gives them.
    if (from.kind == Child::Kind::Standard || direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD)
        shift_standard_child(end, from.buttons);
    return result;
}

// The last described button lies on top: the program draws them in that order.
STDMETHODIMP ClientAccessible::accHitTest(::LONG x, ::LONG y, VARIANT* hit)
{
    if (!hit) return E_POINTER;
    ::VariantInit(hit);
    const WindowDescription d = described(m_window);
    const ::POINT at{x, y};
    ::RECT client{};
    if (::IsWindowVisible(m_window) && ::GetClientRect(m_window, &client)) {
        client = on_screen(m_window, client);
        // The point must also lie in the client area, as a button reaching beyond it is not seen
        // there. Counting from the end gives the id directly: with 3 buttons, the first step has
        // rend() - b equal to 3, the last button's id.
        for (auto b = d.buttons.rbegin(); b != d.buttons.rend() && ::PtInRect(&client, at); ++b) {
            const ::RECT r = on_screen(m_window, b->rect);
            if (!::PtInRect(&r, at)) continue;
            *hit = child_id(static_cast<::LONG>(d.buttons.rend() - b));
            return S_OK;
        }
    }
    // Buttons are tried first, so the standard object is asked only when none of them lies at the
    // point.
    const ::HRESULT result = m_standard->accHitTest(x, y, hit);
    shift_standard_child(hit, static_cast<::LONG>(d.buttons.size()));
    return result;
}

STDMETHODIMP ClientAccessible::Next(::ULONG wanted, VARIANT* items, ::ULONG* fetched)
{
    if (!items) return E_POINTER;
    // Readers may call from several threads, and the cursor must not move between reading it and
    // filling the items.
    std::lock_guard lock(m_cursor_mutex);
    const auto buttons = static_cast<::ULONG>(described(m_window).buttons.size());
    ::ULONG got = 0;
    // The cursor counts the children already handed out, so raising it first gives the next id:
    // from 0 comes id 1.
    for (; got < wanted && m_cursor < buttons; ++got) items[got] = child_id(static_cast<::LONG>(++m_cursor));
    // Items still wanted here mean that the cursor is at or past the buttons, which
    // next_standard_children needs.
    if (got < wanted) got += next_standard_children(wanted - got, items + got, buttons);
    if (fetched) *fetched = got;
    return got == wanted ? S_OK : S_FALSE;
}

::ULONG ClientAccessible::next_standard_children(::ULONG wanted, VARIANT* items, ::ULONG buttons)
{
    // Called with m_cursor_mutex held by Next; locking it again here would deadlock, as std::mutex
    // is not recursive.
    ComPtr<IEnumVARIANT> children;
    ::ULONG got = 0;
    // The standard object is shared with clones, so its enumerator's position is not relied on:
    // each call rewinds it and skips to our place. With 3 buttons and the cursor at 4, it skips 1.
    // Any failure returns 0 and leaves the cursor where it was, while a short batch, S_FALSE, is
    // no failure and is kept.
    if (FAILED(m_standard->QueryInterface(IID_IEnumVARIANT, children.put_void())) || FAILED(children->Reset()) ||
        (m_cursor > buttons && children->Skip(m_cursor - buttons) != S_OK) ||
        FAILED(children->Next(wanted, items, &got)))
        return 0;
    for (::ULONG i = 0; i < got; ++i) shift_standard_child(&items[i], static_cast<::LONG>(buttons));
    m_cursor += got;
    return got;
}

STDMETHODIMP ClientAccessible::Skip(::ULONG count)
{
    std::lock_guard lock(m_cursor_mutex);
    const auto all = static_cast<::ULONG>(described(m_window).buttons.size()) + standard_children();
    const bool whole = m_cursor + count <= all;
    // The cursor stops at the end: with 5 children and the cursor at 3, skipping 4 leaves it at 5
    // and returns S_FALSE.
    m_cursor = std::min(m_cursor + count, all);
    return whole ? S_OK : S_FALSE;
}

STDMETHODIMP ClientAccessible::Reset()
{
    std::lock_guard lock(m_cursor_mutex);
    m_cursor = 0;
    return S_OK;
}

STDMETHODIMP ClientAccessible::Clone(IEnumVARIANT** copy)
{
    if (!copy) return E_POINTER;
    // The lock gives the copy a settled cursor. From then on the two move apart, each with its own
    // cursor and mutex but the same standard object; detach hands the copy's first reference to
    // the caller.
    std::lock_guard lock(m_cursor_mutex);
    *copy = ComPtr<ClientAccessible>::adopt(new ClientAccessible(m_window, m_standard, m_cursor)).detach();
    return S_OK;
}

}  // namespace platform::win32::client_area
