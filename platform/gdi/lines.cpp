// Lines with the pen, the current position, and single pixels.

#include <cstdlib>
#include <utility>

#include "platform/gdi.h"
#include "platform/gdi/pen_line.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

// Walks from a to b one pixel step at a time, stamping the pen's square at each step and returning
// the bounds of what was painted. The loop stops on reaching b without stamping there, so (0,0) to
// (3,0) stamps x = 0, 1 and 2, and equal ends paint nothing. LineTo feeds it the stored position,
// which MoveToEx sets, and hands the bounds to report_change. The pixel calls below bypass the pen
// but obey the same clip.
RECT draw_pen_line(const DeviceContext& dc, POINT a, POINT b)
{
    const Pen* pen = object_as<Pen>(dc.pen.object);
    Surface* surface = dc.surface();
    const RECT clip = dc.clip();
    if (!pen || pen->hollow || !surface || rect_empty(clip))
        return {};
    // A wide pen stamps a square centred on each step.
    const int before = (pen->width - 1) / 2;
    // Right and bottom edges are exclusive: width 3 gives 1 and 2, covering x-1 to x+1; width 4
    // gives 1 and 3, covering x-1 to x+2.
    const int after = pen->width - before;
    int x = dc.sx(a.x);
    int y = dc.sy(a.y);
    const int x1 = dc.sx(b.x);
    const int y1 = dc.sy(b.y);
    const int ddx = std::abs(x1 - x);
    const int ddy = -std::abs(y1 - y);
    const int step_x = x < x1 ? 1 : -1;
    const int step_y = y < y1 ? 1 : -1;
    // The error term decides which axis moves. From (0,0) to (3,1) it starts at 3 - 1 = 2 and the
    // stamps fall on (0,0), (1,0) and (2,1).
    int error = ddx + ddy;
    RECT changed{};
    while (x != x1 || y != y1) {
        const RECT dot = rect_intersect(RECT{x - before, y - before, x + after, y + after}, clip);
        if (!rect_empty(dot)) {
            fill_pixels(*surface, dot, pen->colour);
            changed = rect_union(changed, dot);
        }
        // Taken once before either test, so both judge the same error and one step can move
        // diagonally.
        const int twice = 2 * error;
        if (twice >= ddy) {
            error += ddy;
            x += step_x;
        }
        if (twice <= ddx) {
            error += ddx;
            y += step_y;
        }
    }
    return changed;
}

}  // namespace platform::gdi

namespace platform {

using namespace platform::gdi;

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return FALSE;
    // The position moves even when the pen is hollow or the line is fully clipped.
    const POINT from = std::exchange(dc->position, POINT{x, y});
    report_change(*dc, draw_pen_line(*dc, from, POINT{x, y}));
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour)
{
    const DeviceContext* dc = find_dc(hdc);
    Surface* surface = dc ? dc->surface() : nullptr;
    // The clip lies within the surface, so this test also keeps the row access below in bounds.
    if (!surface || !rect_contains(dc->clip(), dc->sx(x), dc->sy(y)))
        return CLR_INVALID;
    surface->row(dc->sy(y))[dc->sx(x)] = pixel_from_colorref(colour);
    report_change(*dc, RECT{dc->sx(x), dc->sy(y), dc->sx(x) + 1, dc->sy(y) + 1});
    return colour & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    const DeviceContext* dc = find_dc(hdc);
    const Surface* surface = dc ? dc->surface() : nullptr;
    if (!surface || !rect_contains(dc->clip(), dc->sx(x), dc->sy(y)))
        return CLR_INVALID;
    return colorref_from_pixel(surface->at(dc->sx(x), dc->sy(y)));
}

}  // namespace platform
