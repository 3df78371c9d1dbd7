// The program's icon as a PNG file with transparency, for desktop menus.
#pragma once

#include <string>

#include "platform/resources.h"

namespace deck {

// Writes the icon enlarged `scale` times (each pixel a square block); its
// transparent pixels stay transparent. False when the file cannot be written.
bool write_icon_png(const platform::IconTemplate& icon, int scale, const std::string& path);

}  // namespace deck
