// The report's background tile and logo, drawn like the faces at four times
// their size and filtered down.
#include "tools/deck/report_pictures.h"

#include "tools/deck/canvas.h"
#include "tools/deck/picture_files.h"

namespace deck {

namespace {

constexpr int supersample = 4;

platform::gdi::Surface finished(const Canvas& canvas)
{
    if (!canvas.ok()) return {};
    return downscale(*canvas.surface(), supersample);
}

}  // namespace

platform::gdi::Surface draw_report_background()
{
    constexpr int tile = 96;
    Canvas c(tile, tile, supersample);
    if (!c.ok()) return {};
    c.fill_rect(0, 0, tile, tile, RGB(246, 241, 228));
    const COLORREF faint = RGB(234, 226, 206);
    // Stars on a staggered grid; a star cut by the right edge is drawn again
    // at the left, so the tiles meet without a seam.
    for (int row = 0; row < 4; ++row) {
        const int first = (row % 2 == 0) ? 12 : 0;
        for (int x = first; x <= tile; x += 24) c.star(x, 12 + row * 24, 4, row % 2 ? 3.2 : 2.4, 0.8, 0, faint);
    }
    return finished(c);
}

platform::gdi::Surface draw_report_logo()
{
    Canvas c(logo_width, logo_height, supersample);
    if (!c.ok()) return {};
    const COLORREF gold = RGB(232, 196, 96);
    c.fill_rect(0, 0, logo_width, logo_height, RGB(30, 36, 82));
    c.fill_rect(1, 1, logo_width - 1, 2, gold);
    c.fill_rect(1, logo_height - 2, logo_width - 1, logo_height - 1, gold);
    c.star(9, 10, 8, 6, 2.2, 0, gold);
    c.star(logo_width - 9, 10, 8, 6, 2.2, 0, gold);
    c.text_centred("Quorvale Zarkane", logo_width / 2.0, 10.2, 112, {11, 10, 9, 8}, RGB(250, 240, 210), true,
                   "Liberation Serif");
    return finished(c);
}

}  // namespace deck
