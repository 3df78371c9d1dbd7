// The program's icon as a PNG file with transparency, for desktop menus.
#pragma once

#include <string>

#include "tools/deck/icon_drawing.h"

namespace deck {

// Writes the picture with its opacity. False when the file cannot be written.
bool write_icon_png(const IconPicture& icon, const std::string& path);

}  // namespace deck
