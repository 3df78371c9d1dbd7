// The display's usable area and the scale of the layer's pixels on it.
#include "platform/backend/sdl/sdl_display_area.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::backend::sdl {

namespace {

constexpr int max_scale = 3;
constexpr float base_dpi = 96.0f;
// A scale taken from the pixel density leaves at least this much screen.
constexpr int min_auto_width = 1024;
constexpr int min_auto_height = 720;

// Rounds towards minus infinity, where plain division rounds towards zero: -1 at scale 2 gives -1,
// not 0, so points just left of or above the area don't fall on pixel 0. b must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Rounds the density to the nearest whole scale, then steps down until enough screen is left: 192
// dpi gives 2, but a usable width of 1920 would leave 960, so the result is 1. An unknown density
// also gives 1.
int scale_from_density(const SDL_Rect& usable)
{
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1;
    int scale = std::clamp(static_cast<int>(std::lround(dpi / base_dpi)), 1, max_scale);
    while (scale > 1 && (usable.w / scale < min_auto_width || usable.h / scale < min_auto_height)) --scale;
    return scale;
}

}  // namespace

POINT DisplayArea::to_screen(int displayX, int displayY) const
{
    return {floor_div(displayX - x, scale), floor_div(displayY - y, scale)};
}

int parse_scale(const char* text, const char* from)
{
    if (text == nullptr || *text == '\0') return 0;
    // The second character must end the text, so "10" and "2x" are refused along with "0" and "4".
    if ((text[0] >= '1' && text[0] <= '0' + max_scale) && text[1] == '\0') return text[0] - '0';
    std::fprintf(stderr, "display: %s \"%s\" is not a scale of 1, 2 or 3; ignored\n", from, text);
    return 0;
}

DisplayArea display_area(int settingScale)
{
    DisplayArea area;
    SDL_Rect usable{0, 0, area.width, area.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, area.width, area.height};
    // Zero means undecided, so a later source is asked only when the earlier ones gave none.
    area.scale = parse_scale(std::getenv("ZARKANE_SCALE"), "ZARKANE_SCALE");
    if (area.scale == 0) area.scale = settingScale;
    if (area.scale == 0) area.scale = scale_from_density(usable);
    area.x = usable.x;
    area.y = usable.y;
    // Divides by the settled scale, so this comes last; a remainder too small for a whole layer
    // pixel is left out.
    area.width = std::max(1, usable.w / area.scale);
    area.height = std::max(1, usable.h / area.scale);
    return area;
}

}  // namespace platform::backend::sdl
