// What a list box keeps between messages and how it lies on screen: its
// lines, the selection, the first line on show and the scroll bar.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/scrolled_field.h"
#include "platform/types.h"

namespace platform::controls {

struct ListBoxState : ScrolledField {
    std::vector<std::string> items;
    int selection = -1;
    bool row_height_valid = false;
    int row_height = 16;
    int requested_height = -1;  // the height asked for, before rounding to whole lines
    DWORD last_click_time = 0;  // to tell a double click when the window manager sends none
    int last_click_row = -1;
};

struct ListBoxGeometry {
    RECT client;
    RECT inner;  // inside the border
    RECT rows;   // where lines are drawn
    bool has_bar = false;
    RECT bar;
};

// Brings the line height, geometry and scroll range up to date.
ListBoxGeometry list_box_layout(HWND hwnd, ListBoxState& state);
int list_box_page(const ListBoxState& state, const ListBoxGeometry& geometry);
// The line under a client y, which may lie outside 0..count-1.
int list_box_row_at(const ListBoxState& state, const ListBoxGeometry& geometry, int y);
// Scrolls so that line index is on show.
void list_box_show(HWND hwnd, ListBoxState& state, int index);
void list_box_paint(HWND hwnd, ListBoxState& state, HDC hdc);
// The border's thickness on each side.
int list_box_border(HWND hwnd);

}  // namespace platform::controls
