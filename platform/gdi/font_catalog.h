// Finding a font face for a requested family, size and weight, with the
// program's family substitutions and a fixed fall-back order.
#pragma once

#include <string>

namespace platform::gdi {

class FontFace;

struct FontRequest {
    std::string family;  // empty or "System": the system font
    int height = 0;      // Negative: character (em) height in pixels; positive: cell height; 0: default.
    int weight = 400;
    bool italic = false;
};

// The face for a request, or null when no font at all can be loaded. Faces
// live for the rest of the run.
const FontFace* find_font(const FontRequest& request);
// The system font: the default font of every context.
const FontFace* system_font();

}  // namespace platform::gdi
