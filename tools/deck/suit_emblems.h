// The four suit emblems (cup, pentacle, sword, wand) as vector shapes, the
// suits' colours, and the marks of the court figures.
#pragma once

#include "tools/deck/canvas.h"
#include "tools/deck/deck_order.h"

namespace deck {

struct SuitColours {
    COLORREF band;   // the title band and frame
    COLORREF tint;   // the face's field
    COLORREF ink;    // dark outlines
};
SuitColours suit_colours(Suit suit);

// An emblem `height` units tall (its width about three quarters of that)
// with its top centre at (cx, top).
void draw_emblem(Canvas& canvas, Suit suit, double cx, double top, double height);

// The mark of a court figure (rank 10 Page, 11 Knight, 12 Queen, 13 King):
// cap, helm, small crown or high crown, `height` units tall, top centre at (cx, top).
void draw_court_mark(Canvas& canvas, int rank, double cx, double top, double height, COLORREF ink);

}  // namespace deck
