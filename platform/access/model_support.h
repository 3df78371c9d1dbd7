// What the accessible model's files share: the live records behind a node
// and the kind of object each window is.
#pragma once

#include <string>
#include <string_view>

#include "platform/access/accessible_model.h"
#include "platform/win/menu_object.h"
#include "platform/win/window_object.h"

namespace platform::access {

// The live window behind a node; null when it is gone or being destroyed.
const win::Window* window_of(const Node& node);
// The window's role, from its class and style.
Role window_role(const win::Window& window);
bool class_is(const win::Window& window, const char* name);
bool is_message_box(const win::Window& window);

// The menu bar's menu and item a node names; null when it names none.
const win::Menu* menu_bar_of(const Node& node);
const win::MenuPopup* popup_of(const Node& node);
const win::MenuItem* menu_item_of(const Node& node);

// The drawn part a node names; null when it names none.
const DrawnPart* drawn_part_of(const Node& node);

// The number of lines of a list or swatches of a colour well, and the one
// selected (-1 for none).
int item_count(const win::Window& window);
int selected_line(const win::Window& window);

// A button's or menu's text as shown: "&&" is "&", a lone '&' only marks the
// underlined letter, and a menu item's text ends at its tab.
std::string shown_text(std::string_view text);
// The underlined letter of such a text, upper-cased; 0 for none.
char underlined_letter(std::string_view text);

}  // namespace platform::access
