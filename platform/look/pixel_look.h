// The layer's own parts drawn straight into window pixels (the menu bar and
// its lists, frames and captions): the classic palette, raised edges and single-line UI text.
#pragma once

#include <string>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::look {

// Pixel values of the classic 3-D palette.
gdi::Pixel face_pixel();
constexpr gdi::Pixel WHITE_PIXEL = 0xFFFFFF;
constexpr gdi::Pixel BLACK_PIXEL = 0x000000;
constexpr gdi::Pixel SHADOW_PIXEL = 0x808080;
constexpr gdi::Pixel SELECTION_PIXEL = 0x000080;

void fill_pixels(gdi::Surface& surface, RECT rect, gdi::Pixel colour);
// A raised 3-D edge just inside rect.
void draw_raised_edge(gdi::Surface& surface, RECT rect);
// Single-line text, left-aligned and centred vertically in rect; '&' marks a
// mnemonic when mnemonics is set, otherwise it is shown as written. Bold for
// captions.
void draw_ui_text(gdi::Surface& surface, RECT rect, const std::string& text, COLORREF colour, bool mnemonics,
                  bool bold = false);
// Width in pixels of a label as draw_ui_text draws it.
int ui_text_width(const std::string& text);

}  // namespace platform::look
