// The "listbox" class: a single-selection list of text lines, optionally
// sorted, chosen by click, arrow keys or a typed first letter, scrolled by
// its scroll bar or the mouse wheel. Without LBS_NOTIFY it tells its parent
// only of gaining and losing the focus.
#include <algorithm>
#include <cstring>

#include "platform/access/layer_events.h"
#include "platform/clock.h"
#include "platform/controls/control_procs.h"
#include "platform/controls/control_registry.h"
#include "platform/controls/control_support.h"
#include "platform/controls/list_box_state.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"

namespace platform::controls {
namespace {

// Runs a list whose items, selection and scroll position live in a ListBoxState per window.
// list_box_proc offers each message to scrolled_field_message first, then handles keys, mouse and
// LB_ messages itself. User choices and LB_SETCURSEL meet in select, which stores the index,
// scrolls, repaints and then reports. A selection of -1 means none. Functions that need rows or
// pages call list_box_layout first and work from the geometry it returns.
constexpr DWORD double_click_ms = 500;

ControlRegistry<ListBoxState>& lists() { return layer_state().list_boxes; }

void update(HWND hwnd)
{
    repaint_now(hwnd, [hwnd](HDC hdc, const RECT&) { list_box_paint(hwnd, lists().at(hwnd), hdc); });
}

bool notifies(HWND hwnd) { return (style_of(hwnd) & LBS_NOTIFY) != 0; }

// Rounds the height down to whole lines, as asked for at creation.
void fit_whole_rows(HWND hwnd)
{
    if (style_of(hwnd) & LBS_NOINTEGRALHEIGHT)
        return;
    ListBoxState& state = lists().at(hwnd);
    const RECT client = client_rect(hwnd);
    // The first height is remembered, so a later font change rounds down from what was asked for
    // and not from an already rounded height.
    if (state.requested_height < 0)
        state.requested_height = rect_height(client);
    list_box_layout(hwnd, state);
    const int border = 2 * list_box_border(hwnd);
    // With 100 asked for, a border of 1 on each side and rows of 16, 98 / 16 gives 6 rows and a
    // height of 98. At least one row is counted, but the height never exceeds what was asked for.
    const int rows = std::max((state.requested_height - border) / state.row_height, 1);
    const int height = std::min(border + rows * state.row_height, std::max(state.requested_height, 0));
    if (height != rect_height(client))
        SetWindowPos(hwnd, nullptr, 0, 0, rect_width(client), height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Selects a line (or none with -1), scrolls it into view, shows it and, for a
// change made by the user, tells a notifying parent.
void select(HWND hwnd, int index, bool by_user)
{
    ListBoxState& state = lists().at(hwnd);
    // Compared before the new index is stored. Choosing the same line again still scrolls and
    // repaints, but raises no event and sends no LBN_SELCHANGE.
    const bool changed = state.selection != index;
    state.selection = index;
    list_box_show(hwnd, state, index);
    update(hwnd);
    if (changed)
        access::raise_for_window(access::EventKind::SelectionChanged, hwnd);
    if (by_user && changed && notifies(hwnd))
        notify_parent(hwnd, LBN_SELCHANGE);
}

int count_of(const ListBoxState& state) { return static_cast<int>(state.items.size()); }

void on_key(HWND hwnd, WPARAM vk)
{
    ListBoxState& state = lists().at(hwnd);
    const int count = count_of(state);
    if (count == 0)
        return;
    // The layout call comes first because list_box_page needs its geometry.
    const int page = list_box_page(state, list_box_layout(hwnd, state));
    const int current = state.selection;
    int target = current;
    switch (vk) {
    case VK_UP:
        target = current < 0 ? 0 : current - 1;
        break;
    case VK_DOWN:
        target = current < 0 ? 0 : current + 1;
        break;
    case VK_PRIOR:
        // A page step keeps one line in common with the old page: with 8 lines showing, Page Down
        // from 3 goes to 10. The inner max makes it move even when just one line fits.
        target = std::max(current, 0) - std::max(page - 1, 1);
        break;
    case VK_NEXT:
        target = std::max(current, 0) + std::max(page - 1, 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    default:
        return;
    }
    // Targets beyond either end stop at the first or last line; the early return for an empty list
    // keeps the upper bound from falling below 0.
    select(hwnd, std::clamp(target, 0, count - 1), true);
}

char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// A typed character selects the next line that starts with it.
void on_char(HWND hwnd, WPARAM code)
{
    ListBoxState& state = lists().at(hwnd);
    const char c = fold(static_cast<char>(code & 0xFF));
    const int count = count_of(state);
    if (static_cast<unsigned char>(c) < 0x20 || count == 0)
        return;
    for (int step = 1; step <= count; ++step) {
        const int index = (std::max(state.selection, -1) + step + count) % count;
        const std::string& item = state.items[static_cast<std::size_t>(index)];
        if (!item.empty() && fold(item[0]) == c)
            return select(hwnd, index, true);
    }
}

void on_button_down(HWND hwnd, LPARAM lParam, bool double_click)
{
    ListBoxState& state = lists().at(hwnd);
    const POINT p = point_of(lParam);
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    // SetFocus sends messages to other windows and notifies the parent, which may destroy this one
    // in response.
    if (!IsWindow(hwnd))
        return;
    const int row = list_box_row_at(state, g, p.y);
    if (row < 0 || row >= count_of(state)) {
        update(hwnd);
        return;
    }
    const DWORD now = GetTickCount();
    // Two plain clicks on the same row in quick succession count as a double click too. The
    // unsigned subtraction survives the wrap of GetTickCount: from 0xFFFFFF00 to 0x10 is 272 ms.
    if (!double_click && row == state.last_click_row && now - state.last_click_time <= double_click_ms)
        double_click = true;
    // After a double click the row is forgotten, so a third quick click starts a new pair.
    state.last_click_row = double_click ? -1 : row;
    state.last_click_time = now;
    state.selecting = true;
    SetCapture(hwnd);
    // The selection is changed and reported first, so a parent handling LBN_DBLCLK can ask for the
    // line just clicked.
    select(hwnd, row, true);
    if (double_click && notifies(hwnd))
        notify_parent(hwnd, LBN_DBLCLK);
}

void on_mouse_move(HWND hwnd, LPARAM lParam)
{
    ListBoxState& state = lists().at(hwnd);
    const POINT p = point_of(lParam);
    const ListBoxGeometry g = list_box_layout(hwnd, state);
    // The test for an empty list also protects the clamp below, whose upper bound would otherwise
    // be -1.
    if (!state.selecting || state.items.empty())
        return;
    const int row = std::clamp(list_box_row_at(state, g, p.y), 0, count_of(state) - 1);
    if (row != state.selection)
        select(hwnd, row, true);
}

// Compares without regard to case, for ASCII letters only, as fold changes no others.
bool less_folded(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold(x) < fold(y); });
}

LRESULT add_string(HWND hwnd, const char* text)
{
    ListBoxState& state = lists().at(hwnd);
    std::string item = text ? text : "";
    auto where = state.items.end();
    // upper_bound places an item after those equal to it, so equal texts keep the order in which
    // they were added.
    if (style_of(hwnd) & LBS_SORT)
        where = std::upper_bound(state.items.begin(), state.items.end(), item, less_folded);
    // The index is taken before the insertion, which invalidates the iterator.
    const auto index = static_cast<int>(where - state.items.begin());
    state.items.insert(where, std::move(item));
    // Keeps the same item selected: with 2 selected, an insertion at 1 moves the selection to 3.
    // With none selected, -1 lies below every index and stays.
    if (state.selection >= index)
        ++state.selection;
    // Marked for the next paint, not painted at once: a list filled line by
    // line costs one paint, not one a line.
    InvalidateRect(hwnd, nullptr, FALSE);
    access::raise_for_window(access::EventKind::ChildrenChanged, hwnd);
    return index;
}

const ScrolledFieldClass list_box_field{
    .set_focus_code = LBN_SETFOCUS,
    .kill_focus_code = LBN_KILLFOCUS,
    .field = [](HWND hwnd) -> ScrolledField& { return lists().at(hwnd); },
    .layout = [](HWND hwnd) { return list_box_layout(hwnd, lists().at(hwnd)).has_bar; },
    .update = update,
};

}  // namespace

LRESULT list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (scrolled_field_message(hwnd, list_box_field, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE:
        fit_whole_rows(hwnd);
        break;
    case WM_DESTROY:
        lists().erase(hwnd);
        break;
    case WM_PAINT: {
        PaintDC dc(hwnd);
        if (dc.get())
            list_box_paint(hwnd, lists().at(hwnd), dc.get());
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        on_key(hwnd, wParam);
        return 0;
    case WM_CHAR:
        on_char(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        on_button_down(hwnd, lParam, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        on_mouse_move(hwnd, lParam);
        return 0;
    case WM_SETFONT: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        // The default procedure has stored the new font by now. Marking the row height out of date
        // before fit_whole_rows makes the rounding use the new font's rows.
        lists().at(hwnd).row_height_valid = false;
        fit_whole_rows(hwnd);
        if (lParam)
            update(hwnd);
        return result;
    }
    case LB_ADDSTRING:
        return add_string(hwnd, reinterpret_cast<const char*>(lParam));
    case LB_RESETCONTENT: {
        ListBoxState& state = lists().at(hwnd);
        state.items.clear();
        // Cleared together with the items, since the old index would point into an empty list. The
        // parent gets no LBN_SELCHANGE for this.
        state.selection = -1;
        state.vscroll.set_position(0);
        update(hwnd);
        access::raise_for_window(access::EventKind::ChildrenChanged, hwnd);
        return 0;
    }
    case LB_SETCURSEL: {
        const int index = static_cast<int>(wParam);
        // An index past the end is refused and leaves the selection alone. A negative one clears
        // it, and that also returns LB_ERR.
        if (index >= count_of(lists().at(hwnd)))
            return LB_ERR;
        select(hwnd, index < 0 ? -1 : index, false);
        return index < 0 ? LB_ERR : index;
    }
    case LB_GETCURSEL:
        return lists().at(hwnd).selection;
    case LB_GETCOUNT:
        return count_of(lists().at(hwnd));
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        const ListBoxState& state = lists().at(hwnd);
        const int index = static_cast<int>(wParam);
        if (index < 0 || index >= count_of(state))
            return LB_ERR;
        const std::string& item = state.items[static_cast<std::size_t>(index)];
        // Copies the terminator as well, so the caller's buffer must hold one more than the length
        // LB_GETTEXTLEN returns.
        if (message == LB_GETTEXT && lParam)
            std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        return static_cast<LRESULT>(item.size());
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::controls
