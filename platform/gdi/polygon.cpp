// Filled and outlined polygons and rectangles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/pen_line.h"
#include "platform/gdi/raster.h"

namespace platform {

using namespace platform::gdi;

namespace {

struct Crossing {
    double x;
    int direction;  // +1 for an edge going down, -1 going up
};

// Scanline fill sampled at pixel centres: a pixel is inside when its centre
// is, by the even-odd rule (ALTERNATE) or the non-zero winding rule (WINDING).
RECT fill_polygon(const DeviceContext& dc, const std::vector<POINT>& points, Pixel colour)
{
    Surface* surface = dc.surface();
    const RECT clip = dc.clip();
    if (!surface || rect_empty(clip))
        return {};
    int top = points[0].y;
    int bottom = points[0].y;
    for (const POINT& p : points) {
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    top = std::max(top, static_cast<int>(clip.top));
    bottom = std::min(bottom, static_cast<int>(clip.bottom));
    RECT changed{};
    std::vector<Crossing> crossings;
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % points.size()];
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y))
                continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            crossings.push_back({x, b.y > a.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += dc.fill_mode == WINDING ? crossings[k].direction : 1;
            const bool inside = dc.fill_mode == WINDING ? winding != 0 : winding % 2 == 1;
            if (!inside)
                continue;
            // Pixels whose centres lie in [from, to).
            const double from = std::ceil(crossings[k].x - 0.5);
            const double to = std::ceil(crossings[k + 1].x - 0.5);
            const RECT span = rect_intersect(RECT{static_cast<LONG>(std::max<double>(from, clip.left)), y,
                                             static_cast<LONG>(std::min<double>(to, clip.right)), y + 1},
                                        clip);
            if (!rect_empty(span)) {
                std::fill(surface->row(y) + span.left, surface->row(y) + span.right, colour);
                changed = rect_union(changed, span);
            }
        }
    }
    return changed;
}

}  // namespace

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || !points || count < 2)
        return FALSE;
    std::vector<POINT> device(points, points + count);
    for (POINT& p : device)
        p = POINT{dc->sx(p.x), dc->sy(p.y)};
    RECT changed{};
    const Brush* brush = object_as<Brush>(dc->brush.object);
    if (brush && !brush->hollow)
        changed = fill_polygon(*dc, device, brush->colour);
    // Each edge leaves out its end point, which is the next edge's start, so
    // every vertex is drawn exactly once.
    for (int i = 0; i < count; ++i)
        changed = rect_union(changed, draw_pen_line(*dc, points[i], points[(i + 1) % count]));
    report_change(*dc, changed);
    return TRUE;
}

// The outline runs along left..right-1 and top..bottom-1 and the brush fills
// inside it; without a pen the fill covers left..right-2, top..bottom-2, as the
// platform draws it.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return FALSE;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    Surface* surface = dc->surface();
    const Pen* pen = object_as<Pen>(dc->pen.object);
    const Brush* brush = object_as<Brush>(dc->brush.object);
    const bool outlined = pen && !pen->hollow;
    RECT changed{};
    if (surface && brush && !brush->hollow) {
        const int inset = outlined ? 1 : 0;
        const RECT inside{dc->sx(left + inset), dc->sy(top + inset), dc->sx(right - 1), dc->sy(bottom - 1)};
        changed = rect_intersect(inside, dc->clip());
        if (!rect_empty(changed))
            fill_pixels(*surface, changed, brush->colour);
    }
    if (outlined && right - left >= 1 && bottom - top >= 1) {
        const POINT corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
        for (int i = 0; i < 4; ++i)
            changed = rect_union(changed, draw_pen_line(*dc, corners[i], corners[(i + 1) % 4]));
        // A one-pixel-wide or -high rectangle has edges of length zero; draw its corner.
        if (right - left == 1 || bottom - top == 1) {
            const RECT dot = rect_intersect(RECT{dc->sx(left), dc->sy(top), dc->sx(right), dc->sy(bottom)}, dc->clip());
            if (surface && !rect_empty(dot))
                fill_pixels(*surface, dot, pen->colour);
            changed = rect_union(changed, dot);
        }
    }
    report_change(*dc, changed);
    return TRUE;
}

}  // namespace platform
