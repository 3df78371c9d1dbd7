// Small drawing helpers shared by the look: solid fills, lines, frames and
// polygons in a given colour, each cleaning up the objects it made.
#pragma once

#include <initializer_list>

#include "platform/gdi.h"
#include "platform/gdi/rect.h"

namespace platform::look {

// Fills left..right-1, top..bottom-1 with the colour.
void fill(HDC hdc, const RECT& rect, COLORREF colour);
// A horizontal line from x0 to x1-1, a vertical one from y0 to y1-1.
void hline(HDC hdc, int x0, int x1, int y, COLORREF colour);
void vline(HDC hdc, int x, int y0, int y1, COLORREF colour);
// A one-pixel frame just inside the rectangle.
void frame(HDC hdc, const RECT& rect, COLORREF colour);
// The dotted frame that marks the keyboard focus.
void focus_frame(HDC hdc, const RECT& rect);
// A filled polygon, outlined in its own colour unless an outline is given.
void polygon(HDC hdc, std::initializer_list<POINT> points, COLORREF fill_colour);
void polygon(HDC hdc, const POINT* points, int count, COLORREF fill_colour, COLORREF outline);
// A filled circle approximated by a polygon, with an outline.
void disc(HDC hdc, int cx, int cy, int radius, COLORREF fill_colour, COLORREF outline);

// Height of a text line in the font selected into the context.
int line_height(HDC hdc);
int text_width(HDC hdc, const char* text, int length);

// Selects an object for the lifetime of the guard and puts the old one back.
class Selection {
public:
    Selection(HDC hdc, HGDIOBJ object) : m_hdc(hdc), m_old(object ? SelectObject(hdc, object) : nullptr) {}
    ~Selection()
    {
        if (m_old)
            SelectObject(m_hdc, m_old);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_hdc;
    HGDIOBJ m_old;
};

}  // namespace platform::look
