// How an edit control is laid out: where its text and scroll bar lie, where
// its lines break, what is scrolled into view and which character lies under
// a point.
#include <algorithm>

#include "platform/controls/control_support.h"
#include "platform/controls/edit_state.h"
#include "platform/gdi/rect.h"
#include "platform/look/edit_look.h"

namespace platform::controls {

// Derives positions on screen from the window's style, its client area and the edit's state.
// edit_layout refreshes the font widths, then the line breaks, then the scroll range, and runs
// first in edit_show_caret, edit_hit and edit_paint. Vertical scrolling is counted in lines by
// vscroll and sideways scrolling in pixels by scroll_x. Painting subtracts these offsets and hit
// testing adds them back, so the two must stay in step.
bool is_multiline(HWND hwnd) { return (style_of(hwnd) & ES_MULTILINE) != 0; }

bool wraps(HWND hwnd)
{
    const DWORD style = style_of(hwnd);
    return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

EditGeometry edit_geometry(HWND hwnd)
{
    const DWORD style = style_of(hwnd);
    EditGeometry g;
    g.client = client_rect(hwnd);
    g.inner = (style & WS_BORDER) ? rect_inset(g.client, 2, 2) : g.client;
    RECT text_area = g.inner;
    g.has_bar = (style & ES_MULTILINE) && (style & WS_VSCROLL);
    if (g.has_bar) {
        // The left edge never passes the inner left edge, so in a very narrow field the bar
        // shrinks instead of sticking out.
        g.bar = make_rect(std::max(g.inner.right - look::scroll_bar_width, g.inner.left), g.inner.top,
                                g.inner.right, g.inner.bottom);
        text_area.right = g.bar.left;
    }
    // A single line keeps its side margins only: its letters take the
    // field's whole height, however short the template made it.
    const int margin = (style & ES_MULTILINE) ? 1 : 0;
    g.text = make_rect(text_area.left + 2, text_area.top + margin, text_area.right - 2, text_area.bottom - margin);
    return g;
}

void edit_layout(HWND hwnd, EditState& state)
{
    // Widths come before lines: breaking lines uses the widths, so a new measurement also makes
    // the old breaks invalid.
    if (!state.widths_valid) {
        ControlDC dc(hwnd);
        if (dc.get())
            state.widths = measure_font(dc.get());
        state.widths_valid = true;
        state.lines_valid = false;
    }
    const EditGeometry g = edit_geometry(hwnd);
    if (!state.lines_valid) {
        // A width of 0 is passed when the text does not wrap. A single-line edit skips breaking
        // altogether and has one line spanning the whole text, even when that is empty.
        const std::string& text = state.text.text();
        if (is_multiline(hwnd))
            state.lines = break_lines(text, wraps(hwnd) ? rect_width(g.text) : 0, state.widths);
        else
            state.lines = {TextLine{0, text.size()}};
        state.lines_valid = true;
    }
    // Done on each call, even when the lines were still valid, because the bar and the page size
    // follow the window's current size.
    state.vscroll.set_bar(g.bar);
    state.vscroll.set_range(static_cast<int>(state.lines.size()), edit_page(state, g));
}

int edit_page(const EditState& state, const EditGeometry& geometry)
{
    // Rounds down to whole lines, but gives at least 1, so scrolling by a page still moves in a
    // field lower than one line. The inner max avoids dividing by zero.
    return std::max(rect_height(geometry.text) / std::max(state.widths.line_height, 1), 1);
}

int edit_line_top(HWND hwnd, const EditState& state, const EditGeometry& g, std::size_t line)
{
    // In a field 20 high a line of 16 starts 2 below the top; in one 10 high it starts 3 above it.
    const int height = state.widths.line_height;
    // A single line sits in the middle of the field, a field lower than the
    // line sharing the overhang equally above and below: the letters' own
    // blank rows go first, so no letter is cut.
    if (!is_multiline(hwnd))
        return g.text.top + (rect_height(g.text) - height) / 2;
    return g.text.top + (static_cast<int>(line) - state.vscroll.position()) * height;
}

int edit_caret_x(const EditState& state)
{
    const std::string& text = state.text.text();
    const TextLine& line = state.lines[line_of(state.lines, state.text.caret())];
    // A caret beyond the line's end is measured as if it stood at the end.
    const std::size_t end = std::min(state.text.caret(), line.end);
    return state.widths.width(std::string_view(text).substr(line.start, end - line.start));
}

void edit_show_caret(HWND hwnd, EditState& state)
{
    edit_layout(hwnd, state);
    const EditGeometry g = edit_geometry(hwnd);
    const int line = static_cast<int>(line_of(state.lines, state.text.caret()));
    const int page = edit_page(state, g);
    if (line < state.vscroll.position())
        state.vscroll.set_position(line);
    else if (line >= state.vscroll.position() + page)
        state.vscroll.set_position(line - page + 1);

    // In a box 100 wide that is not scrolled, a caret reaching x 100 sets scroll_x to 25 and so
    // appears at 75. Going back, with scroll_x at 80 and the caret at 60, scroll_x becomes 35 and
    // the caret again has 25 pixels to its left.
    const int width = rect_width(g.text);
    const int x = edit_caret_x(state);
    if (width <= 0 || wraps(hwnd)) {
        state.scroll_x = 0;
        return;
    }
    // Jump a quarter of the box at a time, as the classic edit does.
    if (x < state.scroll_x)
        state.scroll_x = std::max(x - width / 4, 0);
    else if (x >= state.scroll_x + width)
        state.scroll_x = x - width + width / 4;
}

std::size_t edit_hit(HWND hwnd, EditState& state, int x, int y)
{
    edit_layout(hwnd, state);
    const EditGeometry g = edit_geometry(hwnd);
    std::size_t line = 0;
    if (is_multiline(hwnd)) {
        const int height = std::max(state.widths.line_height, 1);
        const int offset = y - g.text.top;
        // Integer division rounds towards zero, which would put points just above the text in row
        // 0. With a height of 16, offsets -1 to -16 give row -1 and -17 gives -2, so dragging
        // above the field reaches earlier lines.
        const int row = offset < 0 ? -1 - (-offset - 1) / height : offset / height;
        const int index = std::clamp(state.vscroll.position() + row, 0, static_cast<int>(state.lines.size()) - 1);
        line = static_cast<std::size_t>(index);
    }
    return position_at(state.text.text(), state.lines[line], x - g.text.left + state.scroll_x, state.widths);
}

void edit_paint(HWND hwnd, EditState& state, HDC hdc)
{
    edit_layout(hwnd, state);
    const EditGeometry g = edit_geometry(hwnd);
    const bool focused = GetFocus() == hwnd;
    look::EditPicture picture;
    picture.client = g.client;
    picture.inner = g.inner;
    picture.text = g.text;
    picture.bordered = (style_of(hwnd) & WS_BORDER) != 0;
    picture.enabled = IsWindowEnabled(hwnd) != FALSE;
    picture.read_only = state.read_only;
    picture.chars = state.text.text();
    picture.advance = &state.widths.advance;
    picture.line_height = state.widths.line_height;
    // The left edge of the text moves out of the box by the amount scrolled; the caret's x below
    // starts from it too.
    picture.left = g.text.left - state.scroll_x;
    for (std::size_t i = 0; i < state.lines.size(); ++i) {
        const int top = edit_line_top(hwnd, state, g, i);
        // Lines wholly above the box are skipped and the first one wholly below ends the loop, so
        // lines showing only in part are still drawn.
        if (top + picture.line_height <= g.text.top)
            continue;
        if (top >= g.text.bottom)
            break;
        picture.lines.push_back({top, state.lines[i].start, state.lines[i].end});
    }
    // The selection and the caret are put in the picture only while the edit has the focus; the
    // state keeps both meanwhile.
    if (focused && state.text.has_selection()) {
        picture.selection_start = state.text.selection_start();
        picture.selection_end = state.text.selection_end();
    }
    if (focused) {
        const std::size_t line = line_of(state.lines, state.text.caret());
        picture.caret = POINT{picture.left + edit_caret_x(state), edit_line_top(hwnd, state, g, line)};
    }
    if (g.has_bar)
        picture.bar = state.vscroll.picture();
    look::draw_edit(hdc, picture);
}

}  // namespace platform::controls
