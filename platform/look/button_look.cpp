// Pictures of push buttons, check boxes and group boxes in the classic 3-D style.
#include "platform/look/button_look.h"

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {

// Frames are peeled from the outside in: each one drawn shrinks r by a pixel a side, so the order
// of the steps decides which lies outermost. A bordered default button 20 pixels high loses two
// pixels to each frame and, at rest, four to the raised bevel, which leaves a face 12 pixels high.
void draw_push_button(HDC hdc, const RECT& rect, const char* caption, const PushButtonPicture& picture)
{
    RECT r = rect;
    if (picture.bordered) {
        frame(hdc, r, RGB(0, 0, 0));
        r = rect_inset(r, 1, 1);
    }
    // A pressed button takes this frame even when it is not the default. With the one-line pushed
    // edge that makes two pixels a side, the same as the raised bevel alone, so a button that is
    // not the default keeps its face size when pushed.
    if (picture.is_default || picture.pressed) {
        frame(hdc, r, dark_shadow());
        r = rect_inset(r, 1, 1);
    }
    const RECT inner = draw_edge(hdc, r, picture.pressed ? Edge::ButtonPushed : Edge::ButtonRaised);
    fill(hdc, inner, face());

    RECT text_rect = inner;
    // The caption moves a pixel right and down with the push.
    if (picture.pressed)
        text_rect = rect_offset(text_rect, 1, 1);
    draw_label(hdc, text_rect, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE, picture.enabled, button_text());
    if (picture.focused)
        focus_frame(hdc, rect_inset(r, 3, 3));
}

void draw_check_mark(HDC hdc, int left, int top, COLORREF colour)
{
    // Seven columns three pixels high, falling to the fourth and rising to the right.
    static constexpr int drop[7] = {2, 3, 4, 3, 2, 1, 0};
    // The end row is excluded, so column 0 covers rows 3 to 5, column 2 rows 5 to 7 and column 6
    // rows 1 to 3, counted from top. The mark thus leaves one pixel free on every side of its 9 x
    // 9 square.
    for (int i = 0; i < 7; ++i)
        vline(hdc, left + 1 + i, top + 1 + drop[i], top + 4 + drop[i], colour);
}

void draw_check_box(HDC hdc, const RECT& rect, const char* caption, const CheckBoxPicture& picture)
{
    fill(hdc, rect, face());
    // Centres the box on the height: in a rectangle 20 pixels high, 3 pixels stay above it and 4
    // below.
    const int box_top = rect.top + (rect_height(rect) - check_box_size) / 2;
    const RECT box = make_rect(rect.left, box_top, rect.left + check_box_size, box_top + check_box_size);
    // The field edge takes two pixels a side, so the 13-pixel box leaves just the 9 x 9 square
    // that draw_check_mark expects.
    const RECT inside = draw_edge(hdc, box, Edge::Field);
    fill(hdc, inside, picture.pressed || !picture.enabled ? face() : field());
    if (picture.checked)
        draw_check_mark(hdc, inside.left, inside.top, picture.enabled ? field_text() : grey_text());

    constexpr UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    RECT text_rect = make_rect(box.right + 4, rect.top, rect.right, rect.bottom);
    draw_label(hdc, text_rect, caption, format, picture.enabled, button_text());
    if (picture.focused && caption && *caption) {
        RECT extent = text_rect;
        // DT_CALCRECT only measures and draws nothing. The height is then centred by hand, so that
        // the focus frame lies round the caption where DT_VCENTER put it.
        DrawTextA(hdc, caption, -1, &extent, format | DT_CALCRECT);
        const int text_h = rect_height(extent);
        const int top = text_rect.top + (rect_height(text_rect) - text_h) / 2;
        RECT around = make_rect(extent.left - 1, top - 1, extent.right + 1, top + text_h + 1);
        // A long or tall caption must not push the frame out of the control. The left side needs
        // no limit, as it starts 16 pixels inside.
        if (around.right > rect.right)
            around.right = rect.right;
        if (around.top < rect.top)
            around.top = rect.top;
        if (around.bottom > rect.bottom)
            around.bottom = rect.bottom;
        focus_frame(hdc, around);
    }
}

void draw_group_box(HDC hdc, const RECT& rect, const char* caption, bool enabled)
{
    const int text_h = line_height(hdc);
    // The frame starts half a text line down, so its top line runs behind the middle of the
    // caption.
    draw_edge(hdc, make_rect(rect.left, rect.top + text_h / 2, rect.right, rect.bottom), Edge::Etched);
    if (!caption || !*caption)
        return;
    constexpr UINT format = DT_LEFT | DT_SINGLELINE;
    RECT extent = make_rect(rect.left + 8, rect.top, rect.right - 8, rect.top + text_h);
    DrawTextA(hdc, caption, -1, &extent, format | DT_CALCRECT);
    // A caption that is too wide is cut 8 pixels before the right side, so the frame's corner
    // stays visible.
    if (extent.right > rect.right - 8)
        extent.right = rect.right - 8;
    // The caption interrupts the frame's top line.
    fill(hdc, make_rect(extent.left - 2, rect.top, extent.right + 2, rect.top + text_h), face());
    draw_label(hdc, make_rect(extent.left, rect.top, extent.right, rect.top + text_h), caption, format, enabled,
               button_text());
}

}  // namespace platform::look
