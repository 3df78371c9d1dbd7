// The designer's background: the main window is not refilled while a spread
// is designed, so what a position button uncovers when it moves or changes
// its size is painted here in the colour the fade left.
#include <algorithm>

#include "platform/api.h"
#include "runner/screen_effects.h"
#include "spreads/layout_designer.h"

using namespace platform;

namespace {

// The button's rectangle in its parent's client pixels.
RECT rect_in_parent(HWND button, HWND parent)
{
    RECT r{};
    GetWindowRect(button, &r);
    POINT top_left{r.left, r.top};
    POINT bottom_right{r.right, r.bottom};
    ScreenToClient(parent, &top_left);
    ScreenToClient(parent, &bottom_right);
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

// Paints one strip of the background. The parent's drawing is not clipped by
// its children, so every other position button the strip crosses repaints
// over it.
void paint_strip(HWND parent, HDC dc, HBRUSH brush, const RECT& strip, HWND moved)
{
    if (strip.left >= strip.right || strip.top >= strip.bottom) return;
    FillRect(dc, &strip, brush);
    for (HWND other : ButtonHandles) {
        if (other == nullptr || other == moved) continue;
        const RECT r = rect_in_parent(other, parent);
        if (r.left < strip.right && strip.left < r.right && r.top < strip.bottom && strip.top < r.bottom)
            InvalidateRect(other, nullptr, FALSE);
    }
}

// Paints what `before` held and `after` does not: at most four strips around
// the overlap, or all of `before` when the two do not meet. The button now at
// `after` is not drawn over, so it never flickers.
void paint_uncovered(HWND parent, HWND moved, const RECT& before, const RECT& after)
{
    HDC dc = GetDC(parent);
    HBRUSH brush = CreateSolidBrush(FadedBackground());
    const bool apart = after.right <= before.left || before.right <= after.left || after.bottom <= before.top ||
                       before.bottom <= after.top;
    if (apart) {
        paint_strip(parent, dc, brush, before, moved);
    } else {
        const LONG top = std::max(before.top, after.top);
        const LONG bottom = std::min(before.bottom, after.bottom);
        paint_strip(parent, dc, brush, {before.left, before.top, before.right, top}, moved);
        paint_strip(parent, dc, brush, {before.left, bottom, before.right, before.bottom}, moved);
        paint_strip(parent, dc, brush, {before.left, top, after.left, bottom}, moved);
        paint_strip(parent, dc, brush, {after.right, top, before.right, bottom}, moved);
    }
    DeleteObject(brush);
    ReleaseDC(parent, dc);
}

}  // namespace

void set_position_button_place(HWND button, int x, int y, int width, int height, UINT flags)
{
    HWND parent = GetParent(button);
    const RECT before = rect_in_parent(button, parent);
    SetWindowPos(button, nullptr, x, y, width, height, flags);
    // The window system erases what the button uncovered with the dialog's
    // face, on some systems only when the parent next paints: that paint goes
    // first, so the background's colour is painted over the erase, not under it.
    UpdateWindow(parent);
    paint_uncovered(parent, button, before, rect_in_parent(button, parent));
}
