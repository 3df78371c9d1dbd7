// A small surface with a window-style device context on it, for drawing tests.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/window_dc.h"

namespace gdi_test {

using platform::gdi::Pixel;

struct Canvas {
    platform::gdi::Surface surface;
    platform::HDC dc;

    Canvas(int width, int height, Pixel background = 0x000000FF)
        : surface(width, height, background),
          dc(platform::gdi::create_surface_dc(&surface, platform::POINT{0, 0}, platform::RECT{0, 0, width, height}))
    {
    }
    ~Canvas() { platform::gdi::destroy_surface_dc(dc); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pixel at(int x, int y) const { return surface.at(x, y); }

    // One character per pixel: '#' where the pixel is c, '.' elsewhere; rows joined by '|'.
    std::string mask(Pixel c) const
    {
        std::string out;
        for (int y = 0; y < surface.height; ++y) {
            if (y)
                out += '|';
            for (int x = 0; x < surface.width; ++x)
                out += surface.at(x, y) == c ? '#' : '.';
        }
        return out;
    }
};

}  // namespace gdi_test
