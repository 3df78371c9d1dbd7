// The pixel work of stretched copies: resampling one box of pixels into another.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::gdi {

// Resamples source_box of source (non-empty; pixels beyond the surface repeat
// its edge) into box of target, mirrored as asked, writing only visible (a
// part of box already clipped to target). Source and target must not share pixels.
void stretch_into(const Surface& source, const RECT& source_box, bool flip_x, bool flip_y, Surface& target,
                  const RECT& box, const RECT& visible);

}  // namespace platform::gdi
