// The picture of a vertical scroll bar in the classic 3-D style.
#include "platform/look/scroll_bar_look.h"

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {
namespace {

// A square arrow button with a small black triangle pointing up or down.
void draw_arrow_button(HDC hdc, const RECT& rect, bool up, bool pressed, bool enabled)
{
    const RECT inner = draw_edge(hdc, rect, pressed ? Edge::ButtonPushed : Edge::ButtonRaised);
    fill(hdc, inner, face());
    const int shift = pressed ? 1 : 0;
    const int cx = (rect.left + rect.right) / 2 + shift - 1;
    const int cy = (rect.top + rect.bottom) / 2 + shift;
    const COLORREF colour = enabled ? button_text() : grey_text();
    // Rows of 1, 3, 5 and 7 pixels.
    for (int row = 0; row < 4; ++row) {
        const int y = up ? cy - 2 + row : cy + 1 - row;
        hline(hdc, cx - row, cx + row + 1, y, colour);
    }
}

}  // namespace

void draw_vertical_scroll_bar(HDC hdc, const ScrollBarPicture& picture)
{
    const RECT& bar = picture.bar;
    const int w = rect_width(bar);
    const int arrow = rect_height(bar) >= 2 * w ? w : rect_height(bar) / 2;
    const bool enabled = picture.thumb_height > 0;
    const RECT up = make_rect(bar.left, bar.top, bar.right, bar.top + arrow);
    const RECT down = make_rect(bar.left, bar.bottom - arrow, bar.right, bar.bottom);
    const RECT trough = make_rect(bar.left, up.bottom, bar.right, down.top);

    // The trough of the classic look is a fine chequer of white and face; a
    // plain light tone reads the same at this size.
    fill(hdc, trough, RGB(224, 224, 224));
    if (enabled) {
        const RECT thumb = make_rect(bar.left, picture.thumb_top, bar.right, picture.thumb_top + picture.thumb_height);
        if (picture.pressed == ScrollPart::PageUp)
            fill(hdc, make_rect(bar.left, trough.top, bar.right, thumb.top), dark_shadow());
        if (picture.pressed == ScrollPart::PageDown)
            fill(hdc, make_rect(bar.left, thumb.bottom, bar.right, trough.bottom), dark_shadow());
        fill(hdc, draw_edge(hdc, thumb, Edge::ButtonRaised), face());
    }
    draw_arrow_button(hdc, up, true, picture.pressed == ScrollPart::LineUp, enabled);
    draw_arrow_button(hdc, down, false, picture.pressed == ScrollPart::LineDown, enabled);
}

}  // namespace platform::look
