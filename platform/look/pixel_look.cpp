// The classic palette, raised edges and UI text in window pixels.
#include "platform/look/pixel_look.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

namespace platform::look {

namespace {

// Draws into a surface in two ways. Fills and edges write its rows directly, while text goes
// through a device context made for the one call and destroyed before it returns. Drawing and
// measuring take their fonts from the same place, but measuring uses the normal weight, so its
// widths do not describe bold captions.
constexpr const char* UI_FACE = "MS Sans Serif";
constexpr int UI_POINTS = 8;

HFONT ui_font(bool bold)
{
    // Both weights are created on the first call, whichever is asked for, and then reused. Callers
    // must not delete the handle they get.
    static HFONT normal = create_point_font(UI_FACE, UI_POINTS, false);
    static HFONT heavy = create_point_font(UI_FACE, UI_POINTS, true);
    return bold ? heavy : normal;
}

void hline(gdi::Surface& s, int x0, int x1, int y, gdi::Pixel c) { fill_pixels(s, {x0, y, x1, y + 1}, c); }
void vline(gdi::Surface& s, int x, int y0, int y1, gdi::Pixel c) { fill_pixels(s, {x, y0, x + 1, y1}, c); }

}  // namespace

gdi::Pixel face_pixel() { return gdi::pixel_from_colorref(GetSysColor(COLOR_BTNFACE)); }

void fill_pixels(gdi::Surface& surface, RECT rect, gdi::Pixel colour)
{
    // Clamping lets callers pass rectangles that stick out: columns -5 to 10 on a surface 8 wide
    // become 0 to 8.
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    rect.right = std::min<LONG>(rect.right, surface.width);
    rect.bottom = std::min<LONG>(rect.bottom, surface.height);
    for (int y = rect.top; y < rect.bottom; ++y) std::fill(surface.row(y) + rect.left, surface.row(y) + rect.right, colour);
}

void draw_raised_edge(gdi::Surface& s, RECT r)
{
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    hline(s, r.left, r.right, r.top, WHITE_PIXEL);
    vline(s, r.left, r.top, r.bottom, WHITE_PIXEL);
    // Black comes after white and so owns the bottom left and top right corners.
    hline(s, r.left, r.right, r.bottom - 1, BLACK_PIXEL);
    vline(s, r.right - 1, r.top, r.bottom, BLACK_PIXEL);
    // The inner shadow needs at least 4 pixels each way. For a 10 x 10 rectangle black lies on row
    // and column 9 and the shadow on row and column 8.
    if (r.right - r.left > 3 && r.bottom - r.top > 3) {
        hline(s, r.left + 1, r.right - 1, r.bottom - 2, SHADOW_PIXEL);
        vline(s, r.right - 2, r.top + 1, r.bottom - 1, SHADOW_PIXEL);
    }
}

void draw_ui_text(gdi::Surface& s, RECT rect, const std::string& text, COLORREF colour, bool mnemonics, bool bold)
{
    if (text.empty()) return;
    HDC dc = gdi::create_surface_dc(&s, {0, 0}, rect);
    if (!dc) return;
    SelectObject(dc, ui_font(bold));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | (mnemonics ? 0 : DT_NOPREFIX);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    gdi::destroy_surface_dc(dc);
}

int ui_text_width(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An '&' is dropped and the character after it kept, whatever it is: "&File" is measured
        // as "File" and "A&&B" as "A&B". A single '&' at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    // Nothing is drawn here; the one-pixel surface exists only to obtain a context to measure
    // with.
    gdi::Surface scratch(1, 1);
    HDC dc = gdi::create_surface_dc(&scratch, {0, 0}, {0, 0, 1, 1});
    // Starting from zero sends a missing context to the estimate below, where four characters
    // count as 24 pixels and an empty text as 0.
    SIZE size{};
    if (dc) {
        SelectObject(dc, ui_font(false));
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        gdi::destroy_surface_dc(dc);
    }
    // Until text can be measured, assume the dialog font's average width.
    if (size.cx <= 0) size.cx = 6 * static_cast<int>(shown.size());
    return size.cx;
}

}  // namespace platform::look
