// A simple emblem for each of the 22 major arcana, drawn on the night-blue
// field of a major arcanum's face.
#pragma once

#include "tools/deck/canvas.h"

namespace deck {

// The field colour the symbols are drawn on; they cut holes by painting it.
constexpr COLORREF major_field = RGB(30, 36, 82);

// Draws the symbol of major arcanum major_index (0 the Fool .. 21 the World)
// centred on (cx, cy), filling about 56 x 80 units.
void draw_major_symbol(Canvas& canvas, int major_index, double cx, double cy);

}  // namespace deck
