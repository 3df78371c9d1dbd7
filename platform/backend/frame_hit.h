// What a desktop without frames of its own does with a press on a window
// whose frame the layer draws: the same answer for every backend.
#pragma once

#include "platform/backend/backend.h"

namespace platform::backend {

enum class FrameHit {
    Inside,  // the program's own: client area, menu bar, the caption's boxes and icon
    Drag,    // the caption: the desktop moves the window
    SizeTopLeft,
    SizeTop,
    SizeTopRight,
    SizeRight,
    SizeBottomRight,
    SizeBottom,
    SizeBottomLeft,
    SizeLeft,
};

// The hit at p, relative to the top left of a framed picture of size width x height.
FrameHit frame_hit(const FrameParts& parts, int width, int height, POINT p);

}  // namespace platform::backend
