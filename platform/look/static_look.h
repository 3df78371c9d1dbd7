// The picture of a text static: word-wrapped text on the face colour, '&'
// shown as it stands and tabs expanded; or only a black frame. A message box
// measures its text here, so the static wraps it exactly as laid out.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

enum class TextAlign { Left, Centre, Right };

void draw_static_text(HDC hdc, const RECT& rect, const char* text, TextAlign align, bool enabled);
void draw_black_frame(HDC hdc, const RECT& rect);

// The size of a left-aligned text as draw_static_text shows it in the font
// selected into the context: as wide as its longest line, wrapped at
// max_width, and never less than one line high.
SIZE measure_static_text(HDC hdc, const char* text, int max_width);

}  // namespace platform::look
