// The picture of a list box: a sunken white field of lines, the selected line
// in the highlight colour, the focus frame round the current line, and the
// vertical scroll bar while the lines overflow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/look/scroll_bar_look.h"

namespace platform::look {

struct ListBoxPicture {
    RECT client;
    RECT inner;  // inside the border
    RECT rows;   // where lines are drawn
    bool bordered = false;
    bool enabled = true;
    bool focused = false;
    const std::vector<std::string>* items = nullptr;
    int first = 0;  // the first line on show
    int selection = -1;
    int row_height = 1;
    std::optional<ScrollBarPicture> bar;
};

void draw_list_box(HDC hdc, const ListBoxPicture& picture);

}  // namespace platform::look
