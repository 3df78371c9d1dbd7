// Frame geometry, hit testing and drawing of the non-client parts.
#include "platform/win/nonclient.h"

#include "platform/backend/backend.h"
#include "platform/gdi/rect.h"
#include "platform/look/frame_look.h"
#include "platform/messages.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/pointers.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"
#include "platform/win/window_object.h"

namespace platform::win {

FrameMetrics frame_metrics(DWORD style, bool hasMenu)
{
    FrameMetrics m;
    // A child window has no frame, whatever border or caption styles it carries, so all its sizes
    // stay 0.
    if (style & WS_CHILD) return m;
    // The styles can occur together, so they are tested from the widest border to the narrowest
    // and the first match decides.
    if (style & WS_THICKFRAME) {
        m.border = 4;
    } else if ((style & WS_DLGFRAME) || (style & DS_MODALFRAME)) {
        m.border = 3;
    } else if (style & WS_BORDER) {
        m.border = 1;
    }
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Testing for both keeps a window
    // with just one of them from getting a caption.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        m.caption = CAPTION_HEIGHT;
    }
    if (hasMenu) m.menu = MENU_BAR_HEIGHT;
    return m;
}

FrameMetrics frame_metrics(const Window& window) { return frame_metrics(window.style, window.menu != nullptr); }

// The reverse of client_in_window(). A 320 x 200 client area with a thick frame, caption and menu
// bar needs 320 + 2 * 4 = 328 by 200 + 2 * 4 + 18 + 19 = 245.
SIZE window_size_for_client(DWORD style, bool hasMenu, int clientWidth, int clientHeight)
{
    const FrameMetrics m = frame_metrics(style, hasMenu);
    return {clientWidth + 2 * m.border, clientHeight + 2 * m.border + m.caption + m.menu};
}

RECT client_in_window(const Window& window)
{
    const int w = rect_width(window.rect);
    const int h = rect_height(window.rect);
    if (window.is_child()) return {0, 0, w, h};
    const FrameMetrics m = frame_metrics(window);
    // For that 328 x 245 window this gives left 4, top 41, right 324 and bottom 241, which is 320
    // x 200 again.
    RECT r{m.border, m.border + m.caption + m.menu, w - m.border, h - m.border};
    // A window smaller than its own frame would give a negative size; it gets an empty client area
    // instead.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Climbs from a child to its top-level window, adding up positions, each of which is relative to
// the parent's client area. A child at (10, 20) in a window whose client area starts at (4, 41)
// lies at (14, 61).
POINT client_origin_in_surface(const Window& window)
{
    if (!window.is_child()) {
        const RECT c = client_in_window(window);
        return {c.left, c.top};
    }
    const Window* parent = find(window.parent);
    POINT p = parent ? client_origin_in_surface(*parent) : POINT{};
    return {p.x + window.rect.left, p.y + window.rect.top};
}

RECT client_clip_in_surface(const Window& window)
{
    const POINT origin = client_origin_in_surface(window);
    const RECT client = client_in_window(window);
    // The client rectangle is used only for its size; its place in the surface comes from origin.
    RECT clip = rect_offset({0, 0, rect_width(client), rect_height(client)}, origin.x, origin.y);
    if (const Window* parent = find(window.parent)) clip = rect_intersect(clip, client_clip_in_surface(*parent));
    return clip;
}

// The strip between caption and client area, as wide as the client area. With a border of 4 and a
// caption of 18 it runs from y = 22 to y = 41. Without a menu the rectangle is empty.
RECT menu_bar_rect(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    if (!m.menu) return {};
    return {m.border, m.border + m.caption, rect_width(topLevel.rect) - m.border, m.border + m.caption + m.menu};
}

CaptionLayout caption_layout(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    CaptionLayout c;
    if (!m.caption) return c;
    c.caption = {m.border, m.border, rect_width(topLevel.rect) - m.border, m.border + m.caption};
    if (!(topLevel.style & WS_SYSMENU)) return c;
    // Boxes of 16 x 14 pixels: the close box 2 pixels in from the right, the
    // maximise box 2 pixels before it and the minimise box against that one;
    // either of those two brings the other, greyed where the styles lack it.
    const RECT& bar = c.caption;
    // In a window 200 wide with a border of 4 the caption ends at x = 196, so the close box spans
    // x 178 to 194, the maximise box 160 to 176 and the minimise box 144 to 160.
    c.close_box = {bar.right - 2 - 16, bar.top + 2, bar.right - 2, bar.top + 16};
    if (topLevel.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
        c.maximise_box = rect_offset(c.close_box, -18, 0);
        c.minimise_box = rect_offset(c.maximise_box, -16, 0);
    }
    // Framed dialogs show no icon; their system menu opens from the keyboard.
    if (!(topLevel.style & DS_MODALFRAME)) c.icon = {bar.left + 1, bar.top + 1, bar.left + 17, bar.bottom - 1};
    return c;
}

// Tests from the inside out: client area, menu bar, then the parts of the caption. Whatever is
// left inside the window counts as Frame.
Hit hit_test(const Window& topLevel, POINT screenPoint)
{
    const POINT p{screenPoint.x - topLevel.rect.left, screenPoint.y - topLevel.rect.top};
    if (!rect_contains({0, 0, rect_width(topLevel.rect), rect_height(topLevel.rect)}, p)) return Hit::Nowhere;
    if (rect_contains(client_in_window(topLevel), p)) return Hit::Client;
    if (rect_contains(menu_bar_rect(topLevel), p)) return Hit::MenuBar;
    // Where the OS window doesn't show the frame drawn here, no caption part may be hit, so the
    // rest of the window is plain Frame.
    if (!backend::current_backend().shows_frame(topLevel.handle)) return Hit::Frame;
    const CaptionLayout c = caption_layout(topLevel);
    // The boxes and the icon lie inside the caption, so they must be tested before it or the
    // caption would claim their points.
    if (rect_contains(c.close_box, p)) return Hit::CloseBox;
    // A greyed box is reported too, since its rectangle exists as soon as either style is set. The
    // caller has to check the style.
    if (rect_contains(c.maximise_box, p)) return Hit::MaximiseBox;
    if (rect_contains(c.minimise_box, p)) return Hit::MinimiseBox;
    if (rect_contains(c.icon, p)) return Hit::SystemIcon;
    if (rect_contains(c.caption, p)) return Hit::Caption;
    return Hit::Frame;
}

namespace {

void draw_caption(Window& topLevel)
{
    const CaptionLayout c = caption_layout(topLevel);
    look::CaptionParts parts;
    parts.icon_box = c.icon;
    parts.minimise_box = c.minimise_box;
    parts.maximise_box = c.maximise_box;
    parts.close_box = c.close_box;
    // Whether a box is drawn follows from its rectangle, and whether it is enabled from its own
    // style bit, so a box can be present but greyed.
    parts.minimise_enabled = (topLevel.style & WS_MINIMIZEBOX) != 0;
    parts.maximise_enabled = (topLevel.style & WS_MAXIMIZEBOX) != 0;
    parts.maximised = topLevel.show_state == ShowState::Maximised;
    // The icon is looked up only if the layout has room for one. Its pixels are passed as a
    // pointer into the image, not copied here.
    if (const backend::IconImage* image = rect_empty(c.icon) ? nullptr : icon_image(window_icon(topLevel));
        image && !image->argb.empty()) {
        parts.icon_argb = image->argb.data();
        parts.icon_width = image->width;
        parts.icon_height = image->height;
    }
    look::draw_caption(*topLevel.surface, c.caption, topLevel.text, desktop().active == topLevel.handle, parts);
}

}  // namespace

void draw_nonclient(Window& topLevel)
{
    // Children have no frame of their own, and a window without a surface has no pixels to draw
    // into.
    if (topLevel.is_child() || !topLevel.surface) return;
    // Frame and caption are drawn whether or not the OS window shows them:
    // the display chooses for each OS window, and they must be ready for it.
    const FrameMetrics m = frame_metrics(topLevel);
    look::draw_window_frame(*topLevel.surface, m.border);
    if (m.caption) draw_caption(topLevel);
    if (topLevel.menu) draw_menu_bar(topLevel);
    // The whole window goes to the display again: its title or active state
    // may have changed with it.
    mark_window_dirty(topLevel, {0, 0, topLevel.surface->width, topLevel.surface->height});
}

}  // namespace platform::win
