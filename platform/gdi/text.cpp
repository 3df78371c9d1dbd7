// Text output and measuring with the selected font, and creating fonts.

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi.h"
#include "platform/gdi/font_catalog.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text_draw.h"

namespace platform::gdi {

// Draws and measures text byte by byte with the font selected in a context, and creates fonts. The
// output calls find the context and pass a view of the text to draw_text_run, which paints
// background, glyphs and underlines and returns the changed area for report_change. Both drawing
// and measuring get their face from selected_face. When that is null, drawing changes nothing and
// measuring yields a zero size, yet the calls still return TRUE.
const FontFace* selected_face(const DeviceContext& dc)
{
    const Font* font = object_as<Font>(dc.font.object);
    return font ? font->face() : nullptr;
}

// Takes x and y in the caller's coordinates but limit in surface pixels. A non-null dx replaces
// the glyph advances and must hold one entry per byte of text. underline_at is a byte index whose
// character is underlined even if the font is not.
RECT draw_text_run(const DeviceContext& dc, int x, int y, std::string_view text, const RECT& limit, const int* dx,
                   int underline_at)
{
    Surface* surface = dc.surface();
    const FontFace* face = selected_face(dc);
    const RECT clip = rect_intersect(limit, dc.clip());
    if (!surface || !face || rect_empty(clip))
        return {};
    // Not null here, since a face was found through the same font object.
    const Font* font = object_as<Font>(dc.font.object);
    const int left = dc.sx(x);
    const int top = dc.sy(y);
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        width += dx ? dx[i] : face->glyph(static_cast<unsigned char>(text[i])).advance;

    RECT changed{};
    // The background must come before the glyphs, because blend mixes the text colour with the
    // pixels already there.
    if (dc.bk_mode == OPAQUE) {
        changed = rect_intersect(RECT{left, top, left + width, top + face->height()}, clip);
        if (!rect_empty(changed))
            fill_pixels(*surface, changed, pixel_from_colorref(dc.bk_colour));
    }
    const Pixel colour = pixel_from_colorref(dc.text_colour);
    const int baseline = top + face->ascent();
    int pen = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = face->glyph(static_cast<unsigned char>(text[i]));
        const int gx = pen + g.left;
        // Glyph tops are measured upwards from the baseline. With top 20, ascent 12 and g.top 9,
        // the baseline is 32 and the glyph's first row is 23.
        const int gy = baseline - g.top;
        const RECT box = rect_intersect(RECT{gx, gy, gx + g.width, gy + g.rows}, clip);
        for (int py = box.top; py < box.bottom; ++py) {
            // Indexing from gy, not from the clipped box, keeps a partly hidden glyph in place:
            // with gy 23 and a clip starting at 25, drawing begins at coverage row 2.
            const std::uint8_t* cover = g.coverage.data() + static_cast<std::size_t>(py - gy) * g.width;
            Pixel* row = surface->row(py);
            for (int px = box.left; px < box.right; ++px)
                if (const unsigned c = cover[px - gx])
                    row[px] = blend(row[px], colour, c);
        }
        changed = rect_union(changed, box);
        const int advance = dx ? dx[i] : g.advance;
        // Each underline piece spans the full advance, so neighbouring pieces join without gaps,
        // even with dx spacing.
        if (font->underline || static_cast<int>(i) == underline_at) {
            const RECT line = rect_intersect(RECT{pen, baseline + 1, pen + advance, baseline + 2}, clip);
            if (!rect_empty(line))
                fill_pixels(*surface, line, colour);
            changed = rect_union(changed, line);
        }
        pen += advance;
    }
    return changed;
}

}  // namespace platform::gdi

namespace platform {

using namespace platform::gdi;

namespace {

// Meant for intersecting only: its width is 2^31, too large for an int.
constexpr RECT unlimited{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

}  // namespace

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || length < 0 || (!text && length > 0))
        return FALSE;
    report_change(*dc, draw_text_run(*dc, x, y, std::string_view(text ? text : "", length), unlimited));
    return TRUE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT length, const int* dx)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || (!text && length > 0))
        return FALSE;
    RECT limit = unlimited;
    RECT changed{};
    if (rect) {
        const RECT box{dc->sx(rect->left), dc->sy(rect->top), dc->sx(rect->right), dc->sy(rect->bottom)};
        // Clipping and filling are independent options, and both are ignored without a rectangle.
        // The fill happens even when the text is empty.
        if (options & ETO_CLIPPED)
            limit = box;
        Surface* surface = dc->surface();
        if ((options & ETO_OPAQUE) && surface) {
            changed = rect_intersect(box, dc->clip());
            if (!rect_empty(changed))
                fill_pixels(*surface, changed, pixel_from_colorref(dc->bk_colour));
        }
    }
    changed = rect_union(changed, draw_text_run(*dc, x, y, std::string_view(text ? text : "", length), limit, dx));
    report_change(*dc, changed);
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || !size || length < 0 || (!text && length > 0))
        return FALSE;
    const FontFace* face = selected_face(*dc);
    *size = face ? SIZE{face->text_width(std::string_view(text ? text : "", length)), face->height()} : SIZE{};
    return TRUE;
}

HFONT CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, const char* faceName)
{
    FontRequest request{faceName ? faceName : "", height, weight, italic != 0};
    return add_object(Font{request, underline != 0});
}

HFONT create_point_font(const char* faceName, int pointSize, bool bold)
{
    // Points at 96 dots per inch, rounded as MulDiv rounds.
    const int pixels = (pointSize * 96 + (pointSize >= 0 ? 36 : -36)) / 72;
    // 10 points give (960 + 36) / 72 = 13 pixels, passed as -13; by the platform's convention a
    // negative height asks for character height, not cell height.
    return CreateFontA(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, faceName);
}

}  // namespace platform
