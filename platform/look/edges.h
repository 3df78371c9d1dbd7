// Classic 3-D edges: raised and sunken bevels, button bevels, the sunken
// field of edits and lists, and the etched line of group boxes.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

enum class Edge {
    Raised,         // windows and panels: light/black outside, white/grey inside
    Sunken,         // the reverse of Raised
    ButtonRaised,   // a push button at rest: white/black outside, light/grey inside
    ButtonPushed,   // a pushed push button: one grey line all round
    Field,          // edit fields, list boxes and check boxes: grey/white outside, black/light inside
    Etched,         // group box frames: a grey line with a white line beside it
};

// Draws the edge just inside rect and returns the rectangle it encloses.
RECT draw_edge(HDC hdc, const RECT& rect, Edge edge);

// Text in the selected font, transparent, in the colour; a disabled text is
// drawn embossed (white under grey). format takes the DT_ flags.
void draw_label(HDC hdc, RECT rect, const char* text, UINT format, bool enabled, COLORREF colour);

}  // namespace platform::look
