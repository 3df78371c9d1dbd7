// Card-unit drawing onto a memory bitmap of the platform layer.
#include "tools/deck/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/window_dc.h"

namespace deck {

using namespace platform;

// Draws shapes and text on a memory bitmap, turning card units into pixels by m_scale. The
// constructor selects the bitmap into m_dc, the drawing methods paint through that context, and
// surface gives access to the pixels. Circles, ellipses, lines and stars are worked out as corner
// points and end in the outline-free polygon. If the context or bitmap cannot be made, the members
// stay null and ok answers false, so ask it before drawing. Drawing methods put back the brush,
// pen or font they replaced.
Canvas::Canvas(int width, int height, int scale) : m_width(width), m_height(height), m_scale(scale)
{
    m_dc = CreateCompatibleDC(nullptr);
    if (m_dc == nullptr) return;
    m_bitmap = CreateCompatibleBitmap(m_dc, width * scale, height * scale);
    if (m_bitmap != nullptr) m_old_bitmap = SelectObject(m_dc, m_bitmap);
    // Text then leaves the picture between its letters untouched instead of painting a background
    // box.
    SetBkMode(m_dc, TRANSPARENT);
}

Canvas::~Canvas()
{
    for (auto& entry : m_fonts) DeleteObject(entry.second);
    if (m_dc != nullptr) {
        // The bitmap has to leave the context before it is deleted, so the original one goes back
        // first.
        if (m_old_bitmap != nullptr) SelectObject(m_dc, m_old_bitmap);
        DeleteDC(m_dc);
    }
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

const gdi::Surface* Canvas::surface() const { return m_bitmap ? gdi::bitmap_surface(m_bitmap) : nullptr; }

POINT Canvas::device(Pt p) const
{
    // Scaling comes before rounding, which keeps fractions of a unit: at scale 4, 2.6 becomes 10.4
    // and then pixel 10.
    return POINT{static_cast<LONG>(std::lround(p.x * m_scale)), static_cast<LONG>(std::lround(p.y * m_scale))};
}

void Canvas::fill_rect(double left, double top, double right, double bottom, COLORREF colour)
{
    const POINT a = device({left, top});
    const POINT b = device({right, bottom});
    const RECT r{a.x, a.y, b.x, b.y};
    HBRUSH brush = CreateSolidBrush(colour);
    // FillRect leaves out the right and bottom edges, so rectangles sharing an edge neither
    // overlap nor leave a gap.
    FillRect(m_dc, &r, brush);
    DeleteObject(brush);
}

void Canvas::polygon(const std::vector<Pt>& points, COLORREF fill, bool even_odd)
{
    std::vector<POINT> device_points;
    device_points.reserve(points.size());
    for (const Pt& p : points) device_points.push_back(device(p));
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(m_dc, brush);
    // Without a pen the shape is only its fill; a default pen would add a black edge.
    HGDIOBJ old_pen = SelectObject(m_dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(m_dc, even_odd ? ALTERNATE : WINDING);
    Polygon(m_dc, device_points.data(), static_cast<int>(device_points.size()));
    SelectObject(m_dc, old_pen);
    SelectObject(m_dc, old_brush);
    DeleteObject(brush);
}

void Canvas::polygon(const std::vector<Pt>& points, COLORREF fill, COLORREF outline, double line_width)
{
    std::vector<POINT> device_points;
    device_points.reserve(points.size());
    for (const Pt& p : points) device_points.push_back(device(p));
    HBRUSH brush = CreateSolidBrush(fill);
    // The pen is kept at one pixel or more: 0.1 units at scale 4 is 0.4, which would round to 0.
    HPEN pen = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(line_width * m_scale))), outline);
    HGDIOBJ old_brush = SelectObject(m_dc, brush);
    HGDIOBJ old_pen = SelectObject(m_dc, pen);
    SetPolyFillMode(m_dc, WINDING);
    Polygon(m_dc, device_points.data(), static_cast<int>(device_points.size()));
    SelectObject(m_dc, old_pen);
    SelectObject(m_dc, old_brush);
    DeleteObject(pen);
    DeleteObject(brush);
}

std::vector<Pt> Canvas::ellipse_points(double cx, double cy, double rx, double ry, int count)
{
    // Takes six points for each unit of the larger radius, within limits: radius 10 gives 60,
    // radius 2 gives 16 rather than 12, radius 30 gives 160 rather than 180.
    if (count <= 0) count = std::clamp(static_cast<int>(std::max(rx, ry) * 6), 16, 160);
    std::vector<Pt> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        // y grows downwards, so subtracting the cosine puts point 0 at the top, and the sine then
        // leads clockwise to the right.
        points.push_back({cx + rx * std::sin(a), cy - ry * std::cos(a)});
    }
    return points;
}

void Canvas::circle(double cx, double cy, double radius, COLORREF colour) { ellipse(cx, cy, radius, radius, colour); }

void Canvas::ellipse(double cx, double cy, double rx, double ry, COLORREF colour)
{
    polygon(ellipse_points(cx, cy, rx, ry), colour);
}

void Canvas::line(Pt from, Pt to, double line_width, COLORREF colour)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // A line of no length has no direction, and the divisions below would be by zero.
    if (length == 0) return;
    // The vector across the line, half its width long. From (0, 0) to (10, 0) with width 2 it is
    // (0, 1), so the corners lie at y = 1 and y = -1.
    const double nx = -dy / length * line_width / 2;
    const double ny = dx / length * line_width / 2;
    polygon({{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
            colour);
}

void Canvas::star(double cx, double cy, int points, double outer, double inner, double angle_deg, COLORREF colour)
{
    std::vector<Pt> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are 180 / points degrees apart and alternate between tip and notch: with 5
        // points, 36 degrees a step and 72 from tip to tip.
        const double a = (angle_deg / 180.0 + static_cast<double>(i) / points) * std::numbers::pi;
        const double r = (i % 2 == 0) ? outer : inner;
        corners.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    polygon(corners, colour);
}

// Fonts are made once for each face, size and weight and belong to the canvas until its
// destructor, so callers must not delete them.
HFONT Canvas::font(const char* face, int point_size, bool bold)
{
    auto key = std::make_tuple(std::string(face), point_size, bold);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    HFONT made = create_point_font(face, point_size, bold);
    m_fonts.emplace(key, made);
    return made;
}

void Canvas::text_centred(const std::string& text, double cx, double cy, double max_width,
                          const std::vector<int>& sizes, COLORREF colour, bool bold, const char* face)
{
    const int length = static_cast<int>(text.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        HFONT f = font(face, sizes[i] * m_scale, bold);
        HGDIOBJ old_font = SelectObject(m_dc, f);
        SIZE extent;
        GetTextExtentPoint32A(m_dc, text.c_str(), length, &extent);
        // The last size is used even when it is too wide. With sizes 20, 16, 12 and max_width 50
        // at scale 4, the limit is 200 pixels; widths of 260, 208 and 156 lead to size 12. An
        // empty list draws nothing.
        if (extent.cx <= max_width * m_scale || i + 1 == sizes.size()) {
            SetTextColor(m_dc, colour);
            const POINT centre = device({cx, cy});
            TextOutA(m_dc, centre.x - extent.cx / 2, centre.y - extent.cy / 2, text.c_str(), length);
            SelectObject(m_dc, old_font);
            return;
        }
        // Put back before the next size is tried, so that old_font is again the context's original
        // font.
        SelectObject(m_dc, old_font);
    }
}

}  // namespace deck
