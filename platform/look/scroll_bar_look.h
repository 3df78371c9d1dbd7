// The picture of a vertical scroll bar: two arrow buttons, the trough and the
// thumb, with the part under a held mouse button shown pushed.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

constexpr int scroll_bar_width = 16;

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarPicture {
    RECT bar;              // the whole bar, arrows included
    int thumb_top = 0;     // in the context's coordinates
    int thumb_height = 0;  // 0: no thumb (nothing to scroll)
    ScrollPart pressed = ScrollPart::None;
};

void draw_vertical_scroll_bar(HDC hdc, const ScrollBarPicture& picture);

}  // namespace platform::look
