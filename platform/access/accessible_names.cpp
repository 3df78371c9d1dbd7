// What each object is and is called: its role, its name and description,
// and the keys that reach it.
#include <cctype>

#include "platform/access/model_support.h"
#include "platform/access/out_text.h"
#include "platform/layer_state.h"

namespace platform::access {
namespace {

// For example RGB(255, 128, 0) gives "Red 255, Green 128, Blue 0".
std::string colour_name(COLORREF colour)
{
    return "Red " + std::to_string(GetRValue(colour)) + ", Green " + std::to_string(GetGValue(colour)) + ", Blue " +
           std::to_string(GetBValue(colour));
}

// The line is not checked here and must be in range; name() asks exists() before it calls this. A
// window that is neither a list box nor a colour well gives an empty text.
std::string list_line(const win::Window& window, int line)
{
    LayerState& state = layer_state();
    if (const auto* list = state.list_boxes.find(window.handle)) return list->items[static_cast<std::size_t>(line)];
    if (const auto* well = state.colour_wells.find(window.handle))
        return colour_name(well->colours[static_cast<std::size_t>(line)]);
    return {};
}

// A window's name in the layer's own text.
std::string window_name(const win::Window& window)
{
    switch (window_role(window)) {
    case Role::PushButton:
    case Role::CheckBox:
    case Role::Grouping:
        return shown_text(window.text);
    case Role::Entry:
    case Role::List:
    case Role::ColourWell: {
        // These controls have no caption of their own, so the name is that of the label or group
        // box beside them, put together just as that object's own name is: a group box's caption
        // through shown_text, a label's text as it stands. Without one the name is empty.
        const win::Window* label = window_of(labelled_by(Node{window.handle}));
        if (!label) return {};
        return window_role(*label) == Role::Grouping ? shown_text(label->text) : label->text;
    }
    case Role::Image: {
        // A message box's picture is named by its kind: "warning", "question", ...
        std::string kind = window.text;
        // "warning" becomes "Warning". toupper is undefined for negative values other than EOF,
        // hence the cast to unsigned char.
        if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
        return kind;
    }
    default:
        return window.text;
    }
}

}  // namespace

// Does not ask exists() first, so each lookup may come back null: a window that is gone answers
// Panel, a missing menu item MenuItem and a missing drawn part Image.
Role role(const Node& node)
{
    const win::Window* w = window_of(node);
    switch (node.part) {
    case Node::Part::Window:
        return w ? window_role(*w) : Role::Panel;
    case Node::Part::MenuBar:
        return Role::MenuBar;
    case Node::Part::Menu:
        return Role::Menu;
    case Node::Part::MenuItem: {
        const win::MenuItem* item = menu_item_of(node);
        return item && item->separator ? Role::Separator : Role::MenuItem;
    }
    case Node::Part::ListItem:
        return Role::ListItem;
    case Node::Part::Drawn: {
        const DrawnPart* part = drawn_part_of(node);
        return part && part->progress ? Role::ProgressBar : Role::Image;
    }
    }
    return Role::Panel;
}

std::string name(const Node& node)
{
    // This check is what lets the cases below use window_of, popup_of, menu_item_of and
    // drawn_part_of without testing for null.
    if (!exists(node)) return {};
    const win::Window& w = *window_of(node);
    switch (node.part) {
    case Node::Part::Window:
        // Every name leaves through out_text, which keeps the model's promise about encoding and
        // length; a new case has to do the same.
        return out_text(window_name(w));
    case Node::Part::MenuBar:
        return {};
    case Node::Part::Menu:
        return out_text(shown_text(popup_of(node)->text));
    case Node::Part::MenuItem:
        return out_text(shown_text(menu_item_of(node)->text));
    case Node::Part::ListItem:
        return out_text(list_line(w, node.item));
    case Node::Part::Drawn:
        return out_text(drawn_part_of(node)->name);
    }
    return {};
}

// Only a message box has a description; it is the text of the first label among its children.
std::string description(const Node& node)
{
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    if (!w || !is_message_box(*w)) return {};
    // A message box's message is its text control, read before its buttons.
    for (HWND h : w->children) {
        const win::Window* c = window_of(Node{h});
        if (c && window_role(*c) == Role::Label) return out_text(c->text);
    }
    return {};
}

// A letter of 0 means that nothing is underlined and gives an empty text. Menu titles and buttons
// answer with "Alt+" before the letter, items with the letter alone.
std::string mnemonic(const Node& node)
{
    if (!exists(node)) return {};
    if (node.part == Node::Part::Menu) {
        const char letter = underlined_letter(popup_of(node)->text);
        return letter ? std::string("Alt+") + letter : std::string();
    }
    if (node.part == Node::Part::MenuItem) {
        const char letter = underlined_letter(menu_item_of(node)->text);
        return letter ? std::string(1, letter) : std::string();
    }
    const win::Window* w = node.part == Node::Part::Window ? window_of(node) : nullptr;
    // Other windows give no key even if their text underlines a letter, a group box for one.
    if (!w || (window_role(*w) != Role::PushButton && window_role(*w) != Role::CheckBox)) return {};
    const char letter = underlined_letter(w->text);
    return letter ? std::string("Alt+") + letter : std::string();
}

std::string shortcut(const Node& node)
{
    const win::MenuItem* item = node.part == Node::Part::MenuItem ? menu_item_of(node) : nullptr;
    if (!item) return {};
    // The key follows a tab in the item's text: in "Help\tF1" the tab is at 4 and the text from 5
    // on is "F1".
    const auto tab = item->text.find('\t');
    return tab == std::string::npos ? std::string() : out_text(item->text.substr(tab + 1));
}

}  // namespace platform::access
