// The model's tree: top-level windows, their menu bars and controls in tab
// order (a group box holding the controls inside it), list lines and drawn
// parts; which object has the focus, and which label names a field.
#include <algorithm>
#include <cstdint>

#include "platform/access/model_support.h"
#include "platform/gdi/rect.h"
#include "platform/win/desktop.h"

namespace platform::access {
namespace {

// Touching edges count as inside, so two equal rectangles hold each other and a rectangle holds
// itself. One that sticks out on any side is not held.
bool holds(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

long area(const RECT& r) { return static_cast<long>(rect_width(r)) * rect_height(r); }

// The smallest group box among the window's siblings that holds it.
const win::Window* group_box_of(const win::Window& window)
{
    // A group box does not own the controls drawn inside it: they share one parent window, so only
    // the rectangles tell which controls belong to the box.
    const win::Window* parent = win::find(window.parent);
    if (!parent) return nullptr;
    const win::Window* best = nullptr;
    for (HWND h : parent->children) {
        const win::Window* box = window_of(Node{h});
        // The window itself must be skipped: a group box's rectangle holds itself, so the box
        // would otherwise become its own parent.
        if (!box || box == &window || window_role(*box) != Role::Grouping || !holds(box->rect, window.rect)) continue;
        // With nested boxes the innermost wins: of a 200 x 100 box and an 80 x 40 one inside it,
        // areas 20000 and 3200, the second is taken. Of equal areas the earlier sibling stays.
        if (!best || area(box->rect) < area(best->rect)) best = box;
    }
    return best;
}

bool has_menu_bar(const win::Window& window)
{
    // Child windows never get a menu bar here, and a menu without popups counts as none, so no
    // empty bar appears in the tree.
    const win::Menu* menu = window.is_child() ? nullptr : win::find_menu(window.menu);
    return menu && !menu->popups.empty();
}

// The order of the pushes, menu bar, child windows, list lines, drawn parts, is what
// index_in_parent counts by.
std::vector<Node> window_children(const win::Window& window)
{
    std::vector<Node> out;
    if (has_menu_bar(window)) out.push_back({window.handle, Node::Part::MenuBar});
    const bool grouping = window.is_child() && window_role(window) == Role::Grouping;
    // The contents of a group box are its siblings, so they are looked for among the children of
    // the box's parent, not among its own.
    const win::Window* holder = grouping ? win::find(window.parent) : &window;
    for (HWND h : holder->children) {
        const win::Window* child = window_of(Node{h});
        // The same test sorts the children for both callers: a group box takes those whose
        // smallest box it is, any other window those that lie in no box. A control in a box is
        // therefore not listed a second time directly under the window.
        if (child && group_box_of(*child) == (grouping ? &window : nullptr)) out.push_back({h});
    }
    const int lines = item_count(window);
    // The menu index stays -1 for lines and drawn parts; parts of the same window differ only in
    // their kind and item.
    for (int i = 0; i < lines; ++i) out.push_back({window.handle, Node::Part::ListItem, -1, i});
    for (std::size_t i = 0; i < window.drawn_parts.size(); ++i)
        out.push_back({window.handle, Node::Part::Drawn, -1, static_cast<int>(i)});
    return out;
}

// How far a label lies before a field: on its left on the same line, or
// just above it; -1 when it lies elsewhere.
int label_distance(const RECT& label, const RECT& field)
{
    constexpr int Slack = 2;
    constexpr int MostAbove = 10;
    const bool same_line = label.top < field.bottom && label.bottom > field.top;
    if (same_line && label.right <= field.left + Slack) return std::max(0, static_cast<int>(field.left - label.right));
    const bool over = label.left < field.right && label.right > field.left;
    const int gap = field.top - label.bottom;
    if (over && gap >= -Slack && gap <= MostAbove) return std::max(gap, 0);
    return -1;
}

}  // namespace

std::size_t NodeHash::operator()(const Node& node) const
{
    std::size_t h = std::hash<std::uintptr_t>{}(reinterpret_cast<std::uintptr_t>(node.window));
    // Each step multiplies before adding, so the order of part, menu and item counts towards the
    // hash.
    for (int v : {static_cast<int>(node.part), node.menu, node.item}) h = h * 31 + std::hash<int>{}(v);
    return h;
}

// The z-order only supplies the candidates. Sorting by handle afterwards keeps the result the same
// when another window comes to the front.
std::vector<Node> top_levels()
{
    std::vector<HWND> shown;
    for (HWND h : win::desktop().z_order) {
        const win::Window* w = window_of(Node{h});
        if (w && w->visible()) shown.push_back(h);
    }
    // Handles are given out in increasing order, so they sort by age.
    std::sort(shown.begin(), shown.end(), [](HWND a, HWND b) {
        return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    });
    std::vector<Node> out;
    for (HWND h : shown) out.push_back({h});
    return out;
}

// A node is a position, not an identity. After the first of three list lines goes, the node with
// item 2 no longer exists, while the one with item 1 now means the line that was item 2 before.
bool exists(const Node& node)
{
    const win::Window* w = window_of(node);
    if (!w) return false;
    switch (node.part) {
    case Node::Part::Window:
        return true;
    case Node::Part::MenuBar:
        return has_menu_bar(*w);
    case Node::Part::Menu:
        return popup_of(node) != nullptr;
    case Node::Part::MenuItem:
        return menu_item_of(node) != nullptr;
    case Node::Part::ListItem:
        return node.item >= 0 && node.item < item_count(*w);
    case Node::Part::Drawn:
        return drawn_part_of(node) != nullptr;
    }
    return false;
}

Node parent(const Node& node)
{
    // The cases below use window_of without a null check and rely on this test.
    if (!exists(node)) return {};
    switch (node.part) {
    case Node::Part::Window: {
        const win::Window* w = window_of(node);
        if (!w->is_child()) return {};
        // The box comes before the real parent window, as the counterpart of window_children,
        // which lists a boxed control only under its box.
        if (const win::Window* box = group_box_of(*w)) return {box->handle};
        return {w->parent};
    }
    case Node::Part::MenuBar:
    case Node::Part::ListItem:
    case Node::Part::Drawn:
        return {node.window};
    case Node::Part::Menu:
        return {node.window, Node::Part::MenuBar};
    case Node::Part::MenuItem:
        return {node.window, Node::Part::Menu, node.menu};
    }
    return {};
}

std::vector<Node> children(const Node& node)
{
    // Once the node is known to exist, menu_bar_of and popup_of cannot be null in the loops below.
    if (!exists(node)) return {};
    std::vector<Node> out;
    switch (node.part) {
    case Node::Part::Window:
        return window_children(*window_of(node));
    case Node::Part::MenuBar:
        for (std::size_t i = 0; i < menu_bar_of(node)->popups.size(); ++i)
            out.push_back({node.window, Node::Part::Menu, static_cast<int>(i)});
        return out;
    case Node::Part::Menu:
        for (std::size_t i = 0; i < popup_of(node)->items.size(); ++i)
            out.push_back({node.window, Node::Part::MenuItem, node.menu, static_cast<int>(i)});
        return out;
    // Menu items, list lines and drawn parts are leaves.
    default:
        return out;
    }
}

// The parent's whole child list is built anew for each call and searched. The answer is -1 for a
// top-level window, which has no parent, and for a node that is gone.
int index_in_parent(const Node& node)
{
    const Node up = parent(node);
    if (!up.window) return -1;
    const std::vector<Node> siblings = children(up);
    const auto found = std::find(siblings.begin(), siblings.end(), node);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

Node focus()
{
    // An open or active menu is asked first and hides the window that holds the keyboard focus.
    // The item is named only when the list is open and a line in it is chosen; otherwise the
    // menu's title is.
    const win::MenuPosition menu = win::open_menu_position();
    if (window_of(Node{menu.window})) {
        if (menu.open && menu.item >= 0) return {menu.window, Node::Part::MenuItem, menu.title, menu.item};
        return {menu.window, Node::Part::Menu, menu.title};
    }
    const HWND focused = win::desktop().focus;
    return window_of(Node{focused}) ? Node{focused} : Node{};
}

Node labelled_by(const Node& node)
{
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    if (!w || !w->is_child()) return {};
    const Role r = window_role(*w);
    // Only fields without a caption of their own take a label; check boxes and buttons get the
    // empty node.
    if (r != Role::Entry && r != Role::List && r != Role::ColourWell) return {};
    const win::Window* best = nullptr;
    int best_distance = 0;
    for (HWND h : win::find(w->parent)->children) {
        const win::Window* label = window_of(Node{h});
        if (!label || window_role(*label) != Role::Label || label->text.empty()) continue;
        const int distance = label_distance(label->rect, w->rect);
        // The test of best is needed because best_distance starts at 0, which no distance could
        // beat. At equal distances the earlier label stays.
        if (distance >= 0 && (!best || distance < best_distance)) {
            best = label;
            best_distance = distance;
        }
    }
    // Any label close enough wins over the group box, which names the field only as a last resort.
    if (best) return {best->handle};
    const win::Window* box = group_box_of(*w);
    return box ? Node{box->handle} : Node{};
}

}  // namespace platform::access
