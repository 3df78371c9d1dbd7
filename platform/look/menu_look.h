// The classic look of the menu bar and its drop-down lists.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::look {

constexpr int MENU_ITEM_HEIGHT = 17;
constexpr int MENU_SEPARATOR_HEIGHT = 8;
constexpr int POPUP_BORDER = 3;

struct MenuBarTitle {
    std::string text;
    RECT rect;  // in the surface
    bool selected;
};
void draw_menu_bar(gdi::Surface& surface, RECT bar, const std::vector<MenuBarTitle>& titles);

struct PopupLine {
    std::string text;  // empty with separator; a tab puts what follows (a key name) at the right
    bool separator;
    bool grayed;
    bool selected;
    RECT rect;  // in the popup's own pixels
};
// Draws a whole drop-down list into a surface of its own size.
void draw_popup(gdi::Surface& surface, const std::vector<PopupLine>& lines);
// Width of an item's text as draw_popup lays it out (both columns).
int popup_text_width(const std::string& text);

}  // namespace platform::look
