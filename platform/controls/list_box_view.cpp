// How a list box is laid out: the field inside its border, the lines on
// show, and a vertical scroll bar when the lines overflow.
#include <algorithm>

#include "platform/controls/control_support.h"
#include "platform/controls/list_box_state.h"
#include "platform/look/list_box_look.h"
#include "platform/look/paint.h"

namespace platform::controls {

// Painting and scrolling both begin with list_box_layout, which measures the line height, cuts the
// border and the bar out of the client area and gives the line count and page to state.vscroll.
// The geometry it returns goes on to list_box_page and list_box_row_at, which take it to match the
// state. list_box_paint gathers the results into a picture for look::draw_list_box.
int list_box_border(HWND hwnd) { return (style_of(hwnd) & WS_BORDER) ? 2 : 0; }

int list_box_page(const ListBoxState& state, const ListBoxGeometry& geometry)
{
    // Only whole lines count: 100 pixels at 16 a line make 6. The result is at least 1, even in a
    // box lower than one line.
    return std::max(rect_height(geometry.rows) / std::max(state.row_height, 1), 1);
}

ListBoxGeometry list_box_layout(HWND hwnd, ListBoxState& state)
{
    if (!state.row_height_valid) {
        ControlDC dc(hwnd);
        if (dc.get())
            state.row_height = std::max(look::line_height(dc.get()), 1);
        // Set even when no context was had; the former height then stays in use until the flag is
        // cleared.
        state.row_height_valid = true;
    }
    ListBoxGeometry g;
    g.client = client_rect(hwnd);
    const int border = list_box_border(hwnd);
    g.inner = rect_inset(g.client, border, border);
    g.rows = g.inner;
    // The page can be taken before the bar is cut out, because the bar narrows the rows but leaves
    // their height alone.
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
    // Division rounds towards zero, so offsets above the rows are counted apart: at height 16, -1
    // to -16 give -1, and -17 gives -2.
    const int row = offset < 0 ? -1 - (-offset - 1) / height : offset / height;
    return state.vscroll.position() + row;
}

void list_box_show(HWND hwnd, ListBoxState& state, int index)
{
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    if (index < 0)
        return;
    // The shortest scroll is made: with a page of 6 and position 0, index 9 moves the position to
    // 4, so that it becomes the last whole line.
    const int page = list_box_page(state, g);
    if (index < state.vscroll.position())
        state.vscroll.set_position(index);
    else if (index >= state.vscroll.position() + page)
        state.vscroll.set_position(index - page + 1);
}

void list_box_paint(HWND hwnd, ListBoxState& state, HDC hdc)
{
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    look::ListBoxPicture picture;
    picture.client = g.client;
    picture.inner = g.inner;
    picture.rows = g.rows;
    picture.bordered = list_box_border(hwnd) != 0;
    picture.enabled = IsWindowEnabled(hwnd) != FALSE;
    picture.focused = GetFocus() == hwnd;
    picture.items = &state.items;
    picture.first = state.vscroll.position();
    picture.selection = state.selection;
    picture.row_height = state.row_height;
    if (g.has_bar)
        picture.bar = state.vscroll.picture();
    look::draw_list_box(hdc, picture);
}

}  // namespace platform::controls
