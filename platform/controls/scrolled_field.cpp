// Messages the edit and the list box treat alike.
#include "platform/controls/scrolled_field.h"

#include <cstdint>

#include "platform/controls/control_support.h"

namespace platform::controls {
namespace {

// Ends a press on the lines or the scroll bar.
void release(HWND hwnd, const ScrolledFieldClass& kind)
{
    ScrolledField& field = kind.field(hwnd);
    // Button-up and loss of focus both end here, so the second of the two finds nothing held and
    // leaves the capture alone.
    if (!field.selecting && !field.scrolling)
        return;
    const bool was_scrolling = field.scrolling;
    // Both flags fall before ReleaseCapture, so whatever that call sets off finds the press
    // already over.
    field.selecting = field.scrolling = false;
    field.vscroll.release();
    ReleaseCapture();
    if (was_scrolling)
        kind.update(hwnd);
}

}  // namespace

POINT point_of(LPARAM lParam)
{
    POINT p;
    // The halves are signed: while the mouse is captured the pointer may be left of or above the
    // client area, and 0xFFFF must read as -1.
    p.x = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    p.y = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    return p;
}

bool scrolled_field_message(HWND hwnd, const ScrolledFieldClass& kind, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        kind.update(hwnd);
        notify_parent(hwnd, kind.set_focus_code);
        return true;
    case WM_KILLFOCUS:
        // Comes before the update, so the bar is no longer drawn with a pressed part.
        release(hwnd, kind);
        kind.update(hwnd);
        notify_parent(hwnd, kind.kill_focus_code);
        return true;
    case WM_ENABLE:
        kind.update(hwnd);
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Laying out first lets press test the point against the bar's present rectangle.
        const bool has_bar = kind.layout(hwnd);
        ScrolledField& field = kind.field(hwnd);
        const POINT p = point_of(lParam);
        if (!has_bar || !field.vscroll.press(p.x, p.y))
            return false;
        field.scrolling = true;
        SetCapture(hwnd);
        kind.update(hwnd);
        return true;
    }
    case WM_MOUSEMOVE: {
        ScrolledField& field = kind.field(hwnd);
        // Moves are left to the control unless the press began on the bar; then they are consumed,
        // even if no thumb is being dragged.
        if (!field.scrolling)
            return false;
        kind.layout(hwnd);
        if (field.vscroll.drag(point_of(lParam).y))
            kind.update(hwnd);
        return true;
    }
    case WM_LBUTTONUP:
        release(hwnd, kind);
        return true;
    case WM_MOUSEWHEEL: {
        // Three lines a notch.
        const int delta = static_cast<std::int16_t>(HIWORD(wParam));
        kind.layout(hwnd);
        ScrolledField& field = kind.field(hwnd);
        // Turning the wheel forward gives a positive delta and moves towards the first line: 240
        // at position 10 leads to 4. A delta under 120 divides to 0 and moves nothing.
        if (field.vscroll.set_position(field.vscroll.position() - delta / 120 * 3))
            kind.update(hwnd);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform::controls
