// How a list box is laid out and drawn: a sunken white field of lines, the
// selected line in the highlight colour, the focus frame, and a vertical
// scroll bar when the lines overflow.
#include <algorithm>

#include "platform/controls/control_support.h"
#include "platform/controls/list_box_state.h"
#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::controls {

int list_box_border(HWND hwnd) { return (style_of(hwnd) & WS_BORDER) ? 2 : 0; }

int list_box_page(const ListBoxState& state, const ListBoxGeometry& geometry)
{
    return std::max(rect_height(geometry.rows) / std::max(state.row_height, 1), 1);
}

ListBoxGeometry list_box_layout(HWND hwnd, ListBoxState& state)
{
    if (!state.row_height_valid) {
        ControlDC dc(hwnd);
        if (dc.get())
            state.row_height = std::max(look::line_height(dc.get()), 1);
        state.row_height_valid = true;
    }
    ListBoxGeometry g;
    g.client = client_rect(hwnd);
    const int border = list_box_border(hwnd);
    g.inner = rect_inset(g.client, border, border);
    g.rows = g.inner;
    const int page = list_box_page(state, g);
    const int count = static_cast<int>(state.items.size());
    // The bar appears only while the lines overflow.
    g.has_bar = (style_of(hwnd) & WS_VSCROLL) && count > page;
    if (g.has_bar) {
        g.bar = make_rect(std::max(g.inner.right - look::scroll_bar_width, g.inner.left), g.inner.top,
                                g.inner.right, g.inner.bottom);
        g.rows.right = g.bar.left;
    }
    state.vscroll.set_bar(g.bar);
    state.vscroll.set_range(count, page);
    return g;
}

int list_box_row_at(const ListBoxState& state, const ListBoxGeometry& geometry, int y)
{
    const int offset = y - geometry.rows.top;
    const int height = std::max(state.row_height, 1);
    const int row = offset < 0 ? -1 - (-offset - 1) / height : offset / height;
    return state.vscroll.position() + row;
}

void list_box_show(HWND hwnd, ListBoxState& state, int index)
{
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    if (index < 0)
        return;
    const int page = list_box_page(state, g);
    if (index < state.vscroll.position())
        state.vscroll.set_position(index);
    else if (index >= state.vscroll.position() + page)
        state.vscroll.set_position(index - page + 1);
}

void list_box_paint(HWND hwnd, ListBoxState& state, HDC hdc)
{
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    look::fill(hdc, g.inner, look::field());
    if (list_box_border(hwnd))
        look::draw_edge(hdc, g.client, look::Edge::Field);

    const int count = static_cast<int>(state.items.size());
    const int old_mode = SetBkMode(hdc, TRANSPARENT);
    for (int index = state.vscroll.position(); index < count; ++index) {
        const int top = g.rows.top + (index - state.vscroll.position()) * state.row_height;
        if (top >= g.rows.bottom)
            break;
        RECT row = make_rect(g.rows.left, top, g.rows.right, std::min(top + state.row_height, g.rows.bottom));
        const bool selected = index == state.selection;
        if (selected)
            look::fill(hdc, row, look::selection());
        SetTextColor(hdc, !enabled ? look::grey_text() : selected ? look::selection_text() : look::field_text());
        const std::string& text = state.items[static_cast<std::size_t>(index)];
        // Drawn as it stands: an '&' in a line is shown, not taken as a mnemonic.
        ExtTextOutA(hdc, row.left + 2, top, ETO_CLIPPED, &row, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    }
    SetBkMode(hdc, old_mode);

    if (GetFocus() == hwnd && count > 0) {
        const int index = std::max(state.selection, 0);
        const int top = g.rows.top + (index - state.vscroll.position()) * state.row_height;
        if (index >= state.vscroll.position() && top < g.rows.bottom)
            look::focus_frame(hdc, make_rect(g.rows.left, top, g.rows.right,
                                                   std::min(top + state.row_height, g.rows.bottom)));
    }
    if (g.has_bar)
        look::draw_vertical_scroll_bar(hdc, state.vscroll.picture());
}

}  // namespace platform::controls
