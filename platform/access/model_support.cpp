// The records behind the model's nodes and the kinds of window.
#include "platform/access/model_support.h"

#include <strings.h>

#include <cctype>

#include "platform/commdlg/dialog_templates.h"
#include "platform/commdlg/picture_controls.h"
#include "platform/layer_state.h"
#include "platform/messages.h"

namespace platform::access {

// A window being destroyed can still have its record. Treating it as gone here makes the menu and
// drawn part lookups below, which all start from this one, answer null for it too.
const win::Window* window_of(const Node& node)
{
    const win::Window* w = win::find(node.window);
    return w && !w->destroying ? w : nullptr;
}

bool class_is(const win::Window& window, const char* name)
{
    // Window class names ignore case in Win32, so "BUTTON" and "Button" both match "button".
    return window.window_class && strcasecmp(window.window_class->name.c_str(), name) == 0;
}

// The template number alone is not enough, since a program's own dialog may use the same one; the
// instance ties it to the common dialogs' module.
bool is_message_box(const win::Window& window)
{
    return window.is_dialog && window.template_id == commdlg::MESSAGE_BOX_TEMPLATE &&
           window.instance == commdlg::commdlg_instance();
}

Role window_role(const win::Window& window)
{
    if (!window.is_child()) {
        // This must come before the dialog test, which would also catch a message box that has an
        // owner or a dialog frame.
        if (is_message_box(window)) return Role::Alert;
        // As the desktop shows it: an owned window or one with a dialog frame is a dialog.
        return window.owner || (window.style & DS_MODALFRAME) ? Role::Dialog : Role::Frame;
    }
    if (class_is(window, "button")) {
        // The button type is a number in the low bits, not a set of flags, so it is masked and
        // compared whole: BS_GROUPBOX is 7 and contains the bits of BS_AUTOCHECKBOX, 3.
        switch (window.style & BS_TYPEMASK) {
        case 2:  // a plain check box works as the automatic one
        case BS_AUTOCHECKBOX:
            return Role::CheckBox;
        case BS_GROUPBOX:
            return Role::Grouping;
        default:
            return Role::PushButton;
        }
    }
    // A black frame is a static control that shows no text, so it cannot serve as a label.
    if (class_is(window, "static")) return (window.style & SS_TYPEMASK) == SS_BLACKFRAME ? Role::Panel : Role::Label;
    if (class_is(window, "edit")) return Role::Entry;
    if (class_is(window, "listbox")) return Role::List;
    if (class_is(window, commdlg::COLOUR_WELL_CLASS)) return Role::ColourWell;
    if (class_is(window, commdlg::MESSAGE_ICON_CLASS)) return Role::Image;
    return Role::Panel;
}

const win::Menu* menu_bar_of(const Node& node)
{
    const win::Window* w = window_of(node);
    return w && !w->is_child() ? win::find_menu(w->menu) : nullptr;
}

const win::MenuPopup* popup_of(const Node& node)
{
    const win::Menu* menu = menu_bar_of(node);
    // The index is checked against the menu as it is now, as a node may be older than the last
    // change. The pointer returned leads into the menu's own record and should not be kept across
    // such a change.
    if (!menu || node.menu < 0 || node.menu >= static_cast<int>(menu->popups.size())) return nullptr;
    return &menu->popups[static_cast<std::size_t>(node.menu)];
}

const win::MenuItem* menu_item_of(const Node& node)
{
    const win::MenuPopup* popup = popup_of(node);
    if (!popup || node.item < 0 || node.item >= static_cast<int>(popup->items.size())) return nullptr;
    return &popup->items[static_cast<std::size_t>(node.item)];
}

// The node's part is not looked at here: a list line's node with item 0 would find drawn part 0.
// Callers check the part first.
const DrawnPart* drawn_part_of(const Node& node)
{
    const win::Window* w = window_of(node);
    if (!w || node.item < 0 || node.item >= static_cast<int>(w->drawn_parts.size())) return nullptr;
    return &w->drawn_parts[static_cast<std::size_t>(node.item)];
}

int item_count(const win::Window& window)
{
    LayerState& state = layer_state();
    if (const auto* list = state.list_boxes.find(window.handle)) return static_cast<int>(list->items.size());
    if (const auto* well = state.colour_wells.find(window.handle)) return static_cast<int>(well->colours.size());
    // Windows of other kinds have no lines, so window_children adds none for them.
    return 0;
}

int selected_line(const win::Window& window)
{
    LayerState& state = layer_state();
    if (const auto* list = state.list_boxes.find(window.handle)) return list->selection;
    if (const auto* well = state.colour_wells.find(window.handle)) return well->selection;
    return -1;
}

std::string shown_text(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        // Skipping the marker copies whatever follows it, so "&Open\tCtrl+O" gives "Open" and "A
        // && B" gives "A & B". An '&' at the very end marks nothing and is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

char underlined_letter(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&') continue;
        // The cast to unsigned char is required: toupper is undefined for the negative values that
        // accented letters have where char is signed.
        if (text[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        // Steps over the second '&' of a pair, which would otherwise be read as a marker: "R&&D
        // &Plan" gives 'P', not 'D'.
        ++i;
    }
    return 0;
}

}  // namespace platform::access
