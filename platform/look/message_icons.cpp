// Message box pictures drawn from polygons and discs, so they scale with nothing
// and need no picture files: a yellow warning triangle, a question bubble, a
// red error disc with a white cross, and an information disc.
#include "platform/look/message_icons.h"

#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {
namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF blue = RGB(0, 0, 255);

POINT at(int left, int top, int x, int y)
{
    POINT p;
    p.x = left + x;
    p.y = top + y;
    return p;
}

void draw_warning(HDC hdc, int l, int t)
{
    const POINT shadow_points[] = {at(l, t, 17, 2), at(l, t, 31, 30), at(l, t, 3, 30)};
    polygon(hdc, shadow_points, 3, RGB(128, 128, 128), RGB(128, 128, 128));
    const POINT triangle[] = {at(l, t, 15, 0), at(l, t, 29, 28), at(l, t, 1, 28)};
    polygon(hdc, triangle, 3, RGB(255, 255, 0), black);
    fill(hdc, make_rect(l + 14, t + 9, l + 17, t + 20), black);
    fill(hdc, make_rect(l + 14, t + 22, l + 17, t + 25), black);
}

void draw_error(HDC hdc, int l, int t)
{
    disc(hdc, l + 17, t + 17, 14, RGB(128, 128, 128), RGB(128, 128, 128));
    disc(hdc, l + 15, t + 15, 14, RGB(255, 0, 0), RGB(128, 0, 0));
    const POINT bar1[] = {at(l, t, 8, 10), at(l, t, 10, 8), at(l, t, 22, 20), at(l, t, 20, 22)};
    const POINT bar2[] = {at(l, t, 20, 8), at(l, t, 22, 10), at(l, t, 10, 22), at(l, t, 8, 20)};
    polygon(hdc, bar1, 4, white, white);
    polygon(hdc, bar2, 4, white, white);
}

void draw_bubble(HDC hdc, int l, int t)
{
    disc(hdc, l + 17, t + 15, 13, RGB(128, 128, 128), RGB(128, 128, 128));
    disc(hdc, l + 15, t + 13, 13, white, black);
    // The bubble's tail.
    const POINT tail[] = {at(l, t, 9, 23), at(l, t, 15, 25), at(l, t, 6, 31)};
    polygon(hdc, tail, 3, white, black);
    fill(hdc, make_rect(l + 10, t + 23, l + 15, t + 25), white);
}

void draw_question(HDC hdc, int l, int t)
{
    draw_bubble(hdc, l, t);
    // A question mark from bars: the hook's top, its right side, the step in,
    // the stem and the dot.
    fill(hdc, make_rect(l + 11, t + 5, l + 19, t + 8), blue);
    fill(hdc, make_rect(l + 9, t + 7, l + 12, t + 10), blue);
    fill(hdc, make_rect(l + 18, t + 7, l + 21, t + 13), blue);
    fill(hdc, make_rect(l + 15, t + 12, l + 19, t + 15), blue);
    fill(hdc, make_rect(l + 14, t + 14, l + 17, t + 18), blue);
    fill(hdc, make_rect(l + 14, t + 19, l + 17, t + 22), blue);
}

void draw_information(HDC hdc, int l, int t)
{
    draw_bubble(hdc, l, t);
    disc(hdc, l + 15, t + 6, 2, blue, blue);
    fill(hdc, make_rect(l + 13, t + 10, l + 17, t + 20), blue);
    fill(hdc, make_rect(l + 11, t + 10, l + 13, t + 12), blue);
    fill(hdc, make_rect(l + 11, t + 19, l + 19, t + 21), blue);
}

}  // namespace

void draw_message_icon(HDC hdc, const RECT& rect, MessageIcon icon)
{
    fill(hdc, rect, face());
    const int left = rect.left;
    const int top = rect.top;
    switch (icon) {
    case MessageIcon::None:
        return;
    case MessageIcon::Warning:
        draw_warning(hdc, left, top);
        return;
    case MessageIcon::Question:
        draw_question(hdc, left, top);
        return;
    case MessageIcon::Error:
        draw_error(hdc, left, top);
        return;
    case MessageIcon::Information:
        draw_information(hdc, left, top);
        return;
    }
}

}  // namespace platform::look
