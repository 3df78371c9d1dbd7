// Pointer and icon pictures from their character rows.
#include "platform/portable/resource_pictures.h"

#include <cstddef>

namespace platform::portable {
namespace {

// The character at x of row y; '\0' past the row's end or the last row.
char row_char(const std::vector<const char*>& rows, int x, int y)
{
    if (y >= static_cast<int>(rows.size()) || !rows[y]) return '\0';
    // Walks up to x instead of indexing straight away: the row's length is not known, and a short
    // row must not be read past its terminator.
    for (int i = 0; i < x; ++i)
        if (rows[y][i] == '\0') return '\0';
    return rows[y][x];
}

}  // namespace

// Fills all 32 by 32 cells whatever the template holds: missing rows and columns come back from
// row_char() as '\0' and end up clear, while surplus ones are never looked at.
PointerPixels pointer_pixels(const CursorTemplate& pointer)
{
    PointerPixels pixels{};
    for (int y = 0; y < POINTER_SIZE; ++y) {
        for (int x = 0; x < POINTER_SIZE; ++x) {
            const char c = row_char(pointer.rows, x, y);
            pixels[y * POINTER_SIZE + x] = c == '#'   ? POINTER_BLACK
                                           : c == 'o' ? POINTER_WHITE
                                           : c == '~' ? POINTER_INVERTED
                                                      : POINTER_CLEAR;
        }
    }
    return pixels;
}

std::vector<std::uint32_t> icon_pixels(const IconTemplate& icon)
{
    if (icon.width <= 0 || icon.height <= 0) return {};
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(icon.width) * icon.height, 0);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const char key = row_char(icon.rows, x, y);
            if (key == ' ' || key == '\0') continue;
            // The search goes on after a match, which is what lets the last entry for a character
            // win. A colour of red 0x12, green 0x34 and blue 0x56 is stored as 0xFF123456.
            for (const IconPaletteEntry& e : icon.palette) {
                if (e.key == key)
                    argb[static_cast<std::size_t>(y) * icon.width + x] =
                        0xFF000000u | (GetRValue(e.colour) << 16) | (GetGValue(e.colour) << 8) | GetBValue(e.colour);
            }
        }
    }
    return argb;
}

}  // namespace platform::portable
