// Pixel-level helpers shared by the drawing operations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::gdi {

// Fills r (already clipped to the surface) with one colour. The first row is
// filled pixel by pixel and copied to the others, which runs at memcpy speed.
inline void fill_pixels(Surface& surface, const RECT& r, Pixel colour)
{
    if (r.top >= r.bottom)
        return;
    Pixel* first = surface.row(r.top) + r.left;
    const std::size_t count = static_cast<std::size_t>(r.right - r.left);
    std::fill(first, first + count, colour);
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(surface.row(y) + r.left, first, count * sizeof(Pixel));
}

// Mixes colour over dst by coverage (0..255), channel by channel.
inline Pixel blend(Pixel dst, Pixel colour, unsigned coverage)
{
    if (coverage >= 255)
        return colour;
    const unsigned inverse = 255 - coverage;
    auto channel = [&](int shift) {
        const unsigned d = (dst >> shift) & 0xFF;
        const unsigned c = (colour >> shift) & 0xFF;
        return ((c * coverage + d * inverse + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace platform::gdi
