// A rectangle of 32-bit pixels (0x00RRGGBB): window pixels, memory bitmaps and
// the composed screen are all surfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/pixel_memory.h"
#include "platform/types.h"

namespace platform::gdi {

using Pixel = std::uint32_t;

constexpr Pixel pixel_from_colorref(COLORREF c)
{
    return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF colorref_from_pixel(Pixel p)
{
    return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
}

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel, PixelAllocator<Pixel>> pixels;  // row by row, top row first

    Surface() = default;
    Surface(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace platform::gdi
