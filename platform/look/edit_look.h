// The picture of an edit control: the border, the background, the lines of
// text drawn character by character with the selection in the highlight
// colour, the caret (steady, not blinking) and the vertical scroll bar.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi.h"
#include "platform/look/scroll_bar_look.h"

namespace platform::look {

// One line on show: the characters start..end-1 from its top.
struct EditLinePicture {
    int top = 0;
    std::size_t start = 0;
    std::size_t end = 0;
};

struct EditPicture {
    RECT client;
    RECT inner;  // inside the border
    RECT text;   // where text is drawn; nothing shows outside it
    bool bordered = false;
    bool enabled = true;
    bool read_only = false;
    std::string_view chars;
    // The advance of each 8-bit character, the same the caret and the mouse go by.
    const std::array<int, 256>* advance = nullptr;
    int line_height = 1;
    int left = 0;  // where every line's first character starts, scrolled sideways
    std::vector<EditLinePicture> lines;
    // The characters selection_start..selection_end-1 are shown selected.
    std::size_t selection_start = 0;
    std::size_t selection_end = 0;
    std::optional<POINT> caret;  // the caret's top
    std::optional<ScrollBarPicture> bar;
};

void draw_edit(HDC hdc, const EditPicture& picture);

}  // namespace platform::look
