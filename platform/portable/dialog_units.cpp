// Base units per dialog font and the rounding that turns dialog units into pixels.
#include "platform/portable/dialog_units.h"

#include <cstdint>
#include <strings.h>

#include "platform/messages.h"

namespace platform::portable {

namespace {

// Finds the base units of a dialog font, from a table entry that matches both face and size or
// else by scaling. Templates go through the same lookup with their own font. The scaling and the
// conversion of dialog units to pixels share one integer rounding function.
struct FontUnits {
    const char* face;
    int points;
    BaseUnits units;
};

constexpr FontUnits KNOWN_FONTS[] = {
    {"MS Sans Serif", 8, {6, 13}},
    {"Nosferatu", 12, {9, 20}},
    {"Nosferatu", 10, {7, 16}},
};

}  // namespace

int mul_div(int a, int b, int c)
{
    if (c == 0) return 0;
    // The product is formed in 64 bits, as it may not fit an int.
    const std::int64_t n = static_cast<std::int64_t>(a) * b;
    const std::int64_t d = c;
    const bool negative = (n < 0) != (d < 0);
    const std::int64_t an = n < 0 ? -n : n;
    const std::int64_t ad = d < 0 ? -d : d;
    // Rounding works on magnitudes and the sign is put back afterwards: -5 * 1 / 2 gives (5 + 1) /
    // 2 = 3, so -3.
    const std::int64_t q = (an + ad / 2) / ad;
    return static_cast<int>(negative ? -q : q);
}

BaseUnits dialog_base_units(const char* faceName, int pointSize)
{
    if (!faceName || !*faceName || strcasecmp(faceName, "System") == 0 || pointSize <= 0) return {};
    for (const FontUnits& f : KNOWN_FONTS) {
        if (strcasecmp(faceName, f.face) == 0 && pointSize == f.points) return f.units;
    }
    // Other fonts scale the 8-point table entry of the dialog font.
    BaseUnits u;
    // At 12 points this gives 9 by 20, since 19.5 rounds up.
    u.cx = mul_div(pointSize, 6, 8);
    u.cy = mul_div(pointSize, 13, 8);
    if (u.cx < 1) u.cx = 1;
    if (u.cy < 1) u.cy = 1;
    return u;
}

BaseUnits template_base_units(const DialogTemplate& dialog)
{
    if ((dialog.style & DS_SETFONT) && dialog.fontName) return dialog_base_units(dialog.fontName, dialog.pointSize);
    return {};
}

}  // namespace platform::portable
