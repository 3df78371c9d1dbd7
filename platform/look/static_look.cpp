// Draws and measures text statics.
#include "platform/look/static_look.h"

#include <algorithm>

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {
namespace {

// Draws static text and works out beforehand how much room it needs. Both paths start from these
// flags, so tabs and '&' take the same space measured as drawn. The sizes hold only if the same
// font is selected for both.
constexpr UINT text_format = DT_NOPREFIX | DT_EXPANDTABS;

}  // namespace

void draw_static_text(HDC hdc, const RECT& rect, const char* text, TextAlign align, bool enabled)
{
    fill(hdc, rect, face());
    UINT format = text_format | DT_WORDBREAK;
    if (align == TextAlign::Centre)
        format |= DT_CENTER;
    else if (align == TextAlign::Right)
        format |= DT_RIGHT;
    draw_label(hdc, rect, text, format, enabled, field_text());
}

void draw_black_frame(HDC hdc, const RECT& rect) { frame(hdc, rect, RGB(0, 0, 0)); }

SIZE measure_static_text(HDC hdc, const char* text, int max_width)
{
    RECT rect = make_rect(0, 0, max_width, 0);
    // A null or empty text is measured as one space.
    const char* shown = text && *text ? text : " ";
    DrawTextA(hdc, shown, -1, &rect, text_format | DT_CALCRECT);
    if (rect.right > max_width) {
        // The first pass, without word wrapping, has overwritten rect with its result, so the
        // width limit must be set again before the wrapping pass.
        rect = make_rect(0, 0, max_width, 0);
        DrawTextA(hdc, shown, -1, &rect, text_format | DT_WORDBREAK | DT_CALCRECT);
    }
    // A little room, so the static wraps the text exactly as measured.
    SIZE size;
    size.cx = std::min(rect.right + 2, max_width);
    size.cy = std::max<LONG>(rect.bottom, line_height(hdc));
    return size;
}

}  // namespace platform::look
