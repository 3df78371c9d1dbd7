// The layout of one card face: frame, a title band that marks the top, the
// field with pips, court mark or major symbol, and the foot band with the name.
#pragma once

#include "tools/deck/canvas.h"

namespace deck {

// The face's size in units: the size of the card pictures on the main window.
constexpr int face_width = 70;
constexpr int face_height = 129;

// Draws card 1..78 onto a canvas of face_width x face_height units.
void draw_face(Canvas& canvas, int card);

}  // namespace deck
