// Each object's states and its place on the screen.
#include "platform/access/model_support.h"
#include "platform/controls/list_box_state.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/nonclient.h"

namespace platform::access {
namespace {

// Follows the parents up to the top-level window, because a control keeps its own enabled flag
// while the dialog around it is disabled.
bool enabled_chain(const win::Window& window)
{
    for (const win::Window* w = &window; w; w = win::find(w->parent))
        if (!w->enabled()) return false;
    return true;
}

// The window must still be known to the window manager, as its top-level window is used without a
// test. A minimised top-level window is tested for separately, so nothing inside it counts as
// showing.
bool window_showing(const win::Window& window)
{
    const win::Window* top = win::top_level_of(win::find(window.handle));
    return win::really_visible(window) && top->show_state != win::ShowState::Minimised;
}

// A dialog is modal while its owner cannot take input: it is disabled (under
// a message box or common dialog), or the program's loop takes only the
// dialog's messages, so the owner's wait.
bool modal(const win::Window& window)
{
    const win::Window* owner = win::find(window.owner);
    // Children are never modal, nor is a window without an owner, such as the main window.
    if (window.is_child() || !owner) return false;
    const HWND loop = win::desktop().loop_window;
    return !owner->enabled() || (loop && win::is_same_or_descendant(window.handle, loop));
}

bool list_line_showing(const win::Window& list, int line)
{
    if (!window_showing(list)) return false;
    controls::ListBoxState* state = layer_state().list_boxes.find(list.handle);
    // A colour well has no list box record and does not scroll here: all its swatches show when
    // the window does.
    if (!state) return true;
    const controls::ListBoxGeometry g = controls::list_box_layout(list.handle, *state);
    const int first = state->vscroll.position();
    return line >= first && line < first + controls::list_box_page(*state, g);
}

// Fills in what depends on the window and its role; enabled and focused are set by states() for
// nodes of every kind before this is called.
void window_states(const win::Window& w, States& s)
{
    s.visible = w.visible();
    s.showing = window_showing(w);
    s.active = !w.is_child() && win::desktop().active == w.handle;
    s.modal = modal(w);
    switch (window_role(w)) {
    case Role::CheckBox: {
        s.focusable = s.checkable = true;
        const auto* button = layer_state().buttons.find(w.handle);
        s.checked = button && button->checked;
        break;
    }
    case Role::PushButton:
        s.focusable = true;
        // The button's type is a number in the low bits and not a flag, so it is masked out and
        // compared whole.
        s.default_button = (w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        break;
    case Role::Entry: {
        s.focusable = true;
        const auto* edit = layer_state().edits.find(w.handle);
        // Once the edit's record is initialised its own flag decides; until then, the style the
        // window was made with.
        s.read_only = edit && edit->initialised ? edit->read_only : (w.style & ES_READONLY) != 0;
        s.editable = !s.read_only;
        s.multi_line = (w.style & ES_MULTILINE) != 0;
        break;
    }
    case Role::List:
        s.focusable = true;
        break;
    case Role::ColourWell:
        s.focusable = (w.style & WS_TABSTOP) != 0;
        break;
    default:
        break;
    }
}

// Moves a rectangle by the place of the client area's corner: with the corner at (100, 50), {10,
// 20, 30, 40} becomes {110, 70, 130, 90}.
RECT on_screen(HWND window, const RECT& client)
{
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return rect_offset(client, origin.x, origin.y);
}

RECT line_rect(const win::Window& window, int line)
{
    LayerState& state = layer_state();
    if (auto* list = state.list_boxes.find(window.handle)) {
        const controls::ListBoxGeometry g = controls::list_box_layout(window.handle, *list);
        const int top = g.rows.top + (line - list->vscroll.position()) * list->row_height;
        return on_screen(window.handle, {g.rows.left, top, g.rows.right, top + list->row_height});
    }
    if (const auto* well = state.colour_wells.find(window.handle))
        return on_screen(window.handle, commdlg::colour_well_cell(window.handle, *well, line));
    return {};
}

}  // namespace

States states(const Node& node)
{
    States s;
    if (!exists(node)) return s;
    const win::Window& w = *window_of(node);
    s.enabled = enabled_chain(w);
    // Compares the whole node, so when an open menu's highlighted item has the focus, the window
    // that holds the menu does not.
    s.focused = focus() == node;
    switch (node.part) {
    case Node::Part::Window:
        window_states(w, s);
        break;
    case Node::Part::MenuBar:
    case Node::Part::Drawn:
        s.visible = true;
        s.showing = window_showing(w);
        break;
    case Node::Part::Menu:
        s.visible = s.focusable = true;
        s.showing = window_showing(w);
        break;
    case Node::Part::MenuItem: {
        const win::MenuItem& item = *menu_item_of(node);
        const win::MenuPosition open = win::open_menu_position();
        // A greyed item is not enabled but stays focusable; a separator is neither.
        s.enabled = s.enabled && !item.grayed && !item.separator;
        s.visible = true;
        s.focusable = !item.separator;
        // An item shows only while its own popup is the one open in this window.
        s.showing = window_showing(w) && open.window == w.handle && open.open && open.title == node.menu;
        break;
    }
    case Node::Part::ListItem:
        s.visible = s.selectable = true;
        s.showing = list_line_showing(w, node.item);
        s.selected = selected_line(w) == node.item;
        break;
    }
    return s;
}

// The sources measure from different corners: the menu bar and its titles from the window's
// corner, so w.rect is added; list lines and drawn parts from the client area, so they go through
// on_screen; the window's rectangle and the popup's items are returned as they come.
RECT extents(const Node& node)
{
    if (!exists(node)) return {};
    const win::Window& w = *window_of(node);
    switch (node.part) {
    case Node::Part::Window: {
        RECT r;
        GetWindowRect(w.handle, &r);
        return r;
    }
    case Node::Part::MenuBar:
        return rect_offset(win::menu_bar_rect(w), w.rect.left, w.rect.top);
    case Node::Part::Menu: {
        // A window too small for its menu bar shows no titles.
        const std::vector<RECT> titles = win::menu_title_rects(w);
        const auto title = static_cast<std::size_t>(node.menu);
        return title < titles.size() ? rect_offset(titles[title], w.rect.left, w.rect.top) : RECT{};
    }
    case Node::Part::MenuItem: {
        const std::vector<RECT> items = win::popup_layout(w, node.menu).item_rects;
        const auto item = static_cast<std::size_t>(node.item);
        // An item the layout has no rectangle for gives an empty one.
        return item < items.size() ? items[item] : RECT{};
    }
    case Node::Part::ListItem:
        return line_rect(w, node.item);
    case Node::Part::Drawn:
        return on_screen(w.handle, drawn_part_of(node)->rect);
    }
    return {};
}

}  // namespace platform::access
