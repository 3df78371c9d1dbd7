// Where the layer's screen lies on the display, and how much it is enlarged.
#pragma once

#include "platform/types.h"

namespace platform::backend::sdl {

struct DisplayArea {
    int x = 0;  // the usable area's top left on the display, in OS pixels
    int y = 0;
    int width = 1024;  // the layer's screen, in its own pixels
    int height = 768;
    int scale = 1;  // OS pixels per layer pixel, each way

    // A point of the layer's screen on the display, and back.
    POINT to_display(POINT screen) const { return {x + screen.x * scale, y + screen.y * scale}; }
    POINT to_screen(int displayX, int displayY) const;
};

// A scale of 1 to 3, or 0 for none; a text that is not one of them is
// reported on stderr, naming where it came from, and gives 0.
int parse_scale(const char* text, const char* from);

// The display's usable area divided by the scale. The scale is the first
// of: ZARKANE_SCALE from the environment, settingScale (the settings file's
// Scale=, 0 for none), and the display's pixel density (96 dpi = 1).
// SDL's video must be started.
DisplayArea display_area(int settingScale);

}  // namespace platform::backend::sdl
