// The pictures of pointers and icons, decoded from their character rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/resources.h"

namespace platform::portable {

constexpr int POINTER_SIZE = 32;

// A pointer's pixels, rows top first.
enum PointerPixel : std::uint8_t { POINTER_CLEAR = 0, POINTER_BLACK = 1, POINTER_WHITE = 2, POINTER_INVERTED = 3 };
using PointerPixels = std::array<std::uint8_t, POINTER_SIZE * POINTER_SIZE>;

// '.' (or anything not below, or nothing past a row's end) clear, '#' black,
// 'o' white, '~' inverted.
PointerPixels pointer_pixels(const CursorTemplate& pointer);

// An icon's pixels as 0xAARRGGBB, rows top first: opaque in the colour of the
// last palette entry of their character, 0 where clear (' ', a character
// without an entry, or nothing past a row's end). Empty for an icon without
// a size.
std::vector<std::uint32_t> icon_pixels(const IconTemplate& icon);

}  // namespace platform::portable
