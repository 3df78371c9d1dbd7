// A picture drawn in card units through the platform's drawing calls, at a
// whole-number supersampling scale, and read back as pixels.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/surface.h"

namespace deck {

struct Pt {
    double x = 0;
    double y = 0;
};

using platform::COLORREF;
using platform::RGB;

class Canvas {
public:
    // A canvas of width x height units, each unit scale x scale pixels.
    Canvas(int width, int height, int scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when the drawing layer could not give us a bitmap to draw on.
    bool ok() const { return m_bitmap != nullptr && surface() != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int scale() const { return m_scale; }

    void fill_rect(double left, double top, double right, double bottom, COLORREF colour);
    // Filled with the non-zero winding rule, or even-odd when even_odd is set.
    void polygon(const std::vector<Pt>& points, COLORREF fill, bool even_odd = false);
    // Filled and outlined with a pen line_width units wide.
    void polygon(const std::vector<Pt>& points, COLORREF fill, COLORREF outline, double line_width);
    void circle(double cx, double cy, double radius, COLORREF colour);
    void ellipse(double cx, double cy, double rx, double ry, COLORREF colour);
    // A straight stroke line_width units wide with square ends.
    void line(Pt from, Pt to, double line_width, COLORREF colour);
    // A star of `points` tips, the first one pointing at angle_deg (0 = up).
    void star(double cx, double cy, int points, double outer, double inner, double angle_deg, COLORREF colour);

    // Text centred on cx with its cell centred on cy, in the largest of the
    // sizes (points at scale 1, largest first) whose width fits max_width.
    void text_centred(const std::string& text, double cx, double cy, double max_width, const std::vector<int>& sizes,
                      COLORREF colour, bool bold, const char* face = "Liberation Sans");

    // The drawn pixels at full resolution.
    const platform::gdi::Surface* surface() const;

    // Points of a regular polygon approximating an ellipse, clockwise from the top.
    static std::vector<Pt> ellipse_points(double cx, double cy, double rx, double ry, int count = 0);

private:
    platform::POINT device(Pt p) const;
    platform::HFONT font(const char* face, int point_size, bool bold);

    int m_width;
    int m_height;
    int m_scale;
    platform::HDC m_dc = nullptr;
    platform::HBITMAP m_bitmap = nullptr;
    platform::HGDIOBJ m_old_bitmap = nullptr;
    std::map<std::tuple<std::string, int, bool>, platform::HFONT> m_fonts;
};

}  // namespace deck
