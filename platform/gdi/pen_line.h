// Straight lines drawn with a context's pen, shared by lines and outlines.
#pragma once

#include "platform/gdi/device_context.h"

namespace platform::gdi {

// Draws from a to b (client coordinates) with the selected pen by Bresenham's
// steps; the end point itself is left out, as the platform does. Returns the
// changed area in surface pixels.
RECT draw_pen_line(const DeviceContext& dc, POINT a, POINT b);

}  // namespace platform::gdi
