// Small drawing helpers shared by the look.
#include "platform/look/paint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform::look {

// Wraps GDI calls so that callers pass plain colours and never handle brushes or pens. Lines and
// frames end up in this fill and discs in the polygon call, and these two create the objects they
// need and delete them before returning. The measuring functions use whatever font is selected
// into the context, so the caller has to select it first.
void fill(HDC hdc, const RECT& rect, COLORREF colour)
{
    if (rect_empty(rect))
        return;
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void hline(HDC hdc, int x0, int x1, int y, COLORREF colour) { fill(hdc, make_rect(x0, y, x1, y + 1), colour); }

void vline(HDC hdc, int x, int y0, int y1, COLORREF colour) { fill(hdc, make_rect(x, y0, x + 1, y1), colour); }

void frame(HDC hdc, const RECT& rect, COLORREF colour)
{
    if (rect_empty(rect))
        return;
    hline(hdc, rect.left, rect.right, rect.top, colour);
    // Right and bottom lie outside the rectangle, so the last row and column are one less.
    hline(hdc, rect.left, rect.right, rect.bottom - 1, colour);
    vline(hdc, rect.left, rect.top, rect.bottom, colour);
    vline(hdc, rect.right - 1, rect.top, rect.bottom, colour);
}

void focus_frame(HDC hdc, const RECT& rect)
{
    if (rect_empty(rect))
        return;
    // Every other pixel along the edge, walking round it so the dots stay even at the corners.
    int step = 0;
    auto dot = [&](int x, int y) {
        if (step++ % 2 == 0)
            SetPixel(hdc, x, y, RGB(0, 0, 0));
    };
    // Each side stops one pixel short and leaves its far corner to the next side, so no corner is
    // counted twice. A 4 x 3 rectangle gives 3 + 2 + 3 + 2 = 10 steps and 5 dots.
    for (int x = rect.left; x < rect.right - 1; ++x)
        dot(x, rect.top);
    for (int y = rect.top; y < rect.bottom - 1; ++y)
        dot(rect.right - 1, y);
    for (int x = rect.right - 1; x > rect.left; --x)
        dot(x, rect.bottom - 1);
    for (int y = rect.bottom - 1; y > rect.top; --y)
        dot(rect.left, y);
}

void polygon(HDC hdc, const POINT* points, int count, COLORREF fill_colour, COLORREF outline)
{
    HBRUSH brush = CreateSolidBrush(fill_colour);
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    {
        // The guards live in an inner block so that the old brush and pen are back in the context
        // before the deletes below. GDI objects must not be deleted while they are selected.
        Selection brush_guard(hdc, brush);
        Selection pen_guard(hdc, pen);
        Polygon(hdc, points, count);
    }
    DeleteObject(brush);
    DeleteObject(pen);
}

void polygon(HDC hdc, std::initializer_list<POINT> points, COLORREF fill_colour)
{
    polygon(hdc, points.begin(), static_cast<int>(points.size()), fill_colour, fill_colour);
}

void disc(HDC hdc, int cx, int cy, int radius, COLORREF fill_colour, COLORREF outline)
{
    // A radius of 14 gives 112 points for a circumference of about 88 pixels, close enough to look
    // round. Below 4 the count is fixed at 12, so even radius 0 has points to pass on.
    const int count = radius < 4 ? 12 : 8 * radius;
    std::vector<POINT> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        points[static_cast<std::size_t>(i)].x = cx + static_cast<LONG>(std::lround(radius * std::cos(angle)));
        points[static_cast<std::size_t>(i)].y = cy + static_cast<LONG>(std::lround(radius * std::sin(angle)));
    }
    polygon(hdc, points.data(), count, fill_colour, outline);
}

int line_height(HDC hdc)
{
    SIZE size;
    // A failed or zero measurement gives 13, so the result is positive in every case.
    if (!GetTextExtentPoint32A(hdc, "Ag", 2, &size) || size.cy <= 0)
        return 13;
    return size.cy;
}

int text_width(HDC hdc, const char* text, int length)
{
    if (length <= 0)
        return 0;
    SIZE size;
    if (!GetTextExtentPoint32A(hdc, text, length, &size))
        return 0;
    return size.cx;
}

}  // namespace platform::look
