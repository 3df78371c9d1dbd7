// Drawing runs of 8-bit text with a context's font, colours and clip.
#pragma once

#include <string_view>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

class FontFace;

// The face of the context's font; null when no font could be loaded.
const FontFace* selected_face(const DeviceContext& dc);

// Draws text with the top left of its cell at (x, y) in client coordinates,
// within limit (surface pixels): the background cell first when the context
// is opaque, then the glyphs blended over what is there by their coverage.
// dx, when given, holds each character's advance. underline_at, when not
// negative, underlines that one character (a mnemonic). Returns the changed area.
RECT draw_text_run(const DeviceContext& dc, int x, int y, std::string_view text, const RECT& limit,
                   const int* dx = nullptr, int underline_at = -1);

}  // namespace platform::gdi
