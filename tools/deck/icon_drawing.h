// The program's emblem drawn afresh at any size for the desktop's icon
// themes: the icon resource's card, star and night sky, with every edge put
// on whole pixels of that size, so a small icon is as sharp as a large one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources.h"

namespace deck {

// Four bytes a pixel, red, green, blue and opacity, row by row from the top.
struct IconPicture {
    int size = 0;
    std::vector<std::uint8_t> rgba;
};

// The emblem at size x size pixels in the colours of `icon`; an empty
// picture when the drawing layer gives no bitmap to draw on.
IconPicture draw_icon(const platform::IconTemplate& icon, int size);

}  // namespace deck
