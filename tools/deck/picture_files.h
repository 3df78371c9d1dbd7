// Writers of the deck's picture files, and the box filter that turns a
// supersampled drawing into its final size.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace deck {

// Averages each factor x factor block into one pixel.
platform::gdi::Surface downscale(const platform::gdi::Surface& source, int factor);

// A 24-bit uncompressed bitmap file with its pixel data at offset 54.
bool write_bmp(const platform::gdi::Surface& picture, const std::string& path);
// A baseline JPEG file of the given quality (1..100).
bool write_jpeg(const platform::gdi::Surface& picture, const std::string& path, int quality);
// A GIF file of up to 256 colours: the most frequent ones, the rest mapped to the nearest.
bool write_gif(const platform::gdi::Surface& picture, const std::string& path);

}  // namespace deck
