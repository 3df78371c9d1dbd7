// The picture of a grid of colour swatches: each cell a small sunken well,
// the chosen one framed in black, the focus shown round it.
#pragma once

#include <vector>

#include "platform/gdi.h"

namespace platform::look {

struct ColourWellPicture {
    RECT client;
    std::vector<RECT> cells;  // one a colour, in the colours' order
    const std::vector<COLORREF>* colours = nullptr;
    int selection = -1;
    bool focused = false;
};

void draw_colour_well(HDC hdc, const ColourWellPicture& picture);

}  // namespace platform::look
