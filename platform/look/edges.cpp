// Classic 3-D edges and labels.
#include "platform/look/edges.h"

#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {
namespace {

// One bevel line: top and left in one colour, bottom and right in another.
RECT bevel(HDC hdc, const RECT& r, COLORREF top_left, COLORREF bottom_right)
{
    // Too small for two separate sides: nothing is drawn and the rectangle comes back without
    // being shrunk.
    if (r.right - r.left < 2 || r.bottom - r.top < 2)
        return r;
    // These two lines stop a pixel short, which leaves the top right and bottom left corners to
    // the bottom and right colour.
    hline(hdc, r.left, r.right - 1, r.top, top_left);
    vline(hdc, r.left, r.top, r.bottom - 1, top_left);
    hline(hdc, r.left, r.right, r.bottom - 1, bottom_right);
    vline(hdc, r.right - 1, r.top, r.bottom - 1, bottom_right);
    return rect_inset(r, 1, 1);
}

}  // namespace

// In the two-line edges the nested bevel call runs first and draws the outer line; the rectangle
// it returns is where the second call draws the inner one.
RECT draw_edge(HDC hdc, const RECT& rect, Edge edge)
{
    switch (edge) {
    case Edge::Raised:
        return bevel(hdc, bevel(hdc, rect, light(), dark_shadow()), highlight(), shadow());
    case Edge::Sunken:
        return bevel(hdc, bevel(hdc, rect, shadow(), highlight()), dark_shadow(), light());
    case Edge::ButtonRaised:
        return bevel(hdc, bevel(hdc, rect, highlight(), dark_shadow()), light(), shadow());
    case Edge::ButtonPushed:
        frame(hdc, rect, shadow());
        return rect_inset(rect, 1, 1);
    case Edge::Field:
        return bevel(hdc, bevel(hdc, rect, shadow(), highlight()), dark_shadow(), light());
    case Edge::Etched:
        // The white frame lies one pixel right of and below the grey one and must come first, so
        // that grey wins where they cross.
        frame(hdc, make_rect(rect.left + 1, rect.top + 1, rect.right, rect.bottom), highlight());
        frame(hdc, make_rect(rect.left, rect.top, rect.right - 1, rect.bottom - 1), shadow());
        return rect_inset(rect, 2, 2);
    }
    return rect;
}

// The text colour and background mode are put back before returning, so the caller's context keeps
// its settings. A null or empty text leaves the context untouched.
void draw_label(HDC hdc, RECT rect, const char* text, UINT format, bool enabled, COLORREF colour)
{
    if (!text || !*text)
        return;
    const int old_mode = SetBkMode(hdc, TRANSPARENT);
    if (enabled) {
        const COLORREF old_colour = SetTextColor(hdc, colour);
        DrawTextA(hdc, text, -1, &rect, format);
        SetTextColor(hdc, old_colour);
    } else {
        // The white copy goes down first, a pixel right and down, so that the grey text covers it
        // and only its rim shows. The colour argument plays no part here.
        RECT raised = rect_offset(rect, 1, 1);
        const COLORREF old_colour = SetTextColor(hdc, highlight());
        DrawTextA(hdc, text, -1, &raised, format);
        SetTextColor(hdc, grey_text());
        DrawTextA(hdc, text, -1, &rect, format);
        SetTextColor(hdc, old_colour);
    }
    SetBkMode(hdc, old_mode);
}

}  // namespace platform::look
