// Frame geometry, hit testing and drawing of the non-client parts.
#include "platform/win/nonclient.h"

#include "platform/gdi/rect.h"
#include "platform/messages.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/screen.h"
#include "platform/win/window_object.h"

namespace platform::win {

FrameMetrics frame_metrics(DWORD style, bool hasMenu)
{
    FrameMetrics m;
    if (style & WS_CHILD) return m;
    if (style & WS_THICKFRAME) {
        m.border = 4;
    } else if ((style & WS_DLGFRAME) || (style & DS_MODALFRAME)) {
        m.border = 3;
    } else if (style & WS_BORDER) {
        m.border = 1;
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        m.caption = CAPTION_HEIGHT;
    }
    if (hasMenu) m.menu = MENU_BAR_HEIGHT;
    return m;
}

FrameMetrics frame_metrics(const Window& window) { return frame_metrics(window.style, window.menu != nullptr); }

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
    RECT r{m.border, m.border + m.caption + m.menu, w - m.border, h - m.border};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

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
    RECT clip = rect_offset({0, 0, rect_width(client), rect_height(client)}, origin.x, origin.y);
    if (const Window* parent = find(window.parent)) clip = rect_intersect(clip, client_clip_in_surface(*parent));
    return clip;
}

RECT menu_bar_rect(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    if (!m.menu) return {};
    return {m.border, m.border + m.caption, rect_width(topLevel.rect) - m.border, m.border + m.caption + m.menu};
}

Hit hit_test(const Window& topLevel, POINT screenPoint)
{
    const POINT p{screenPoint.x - topLevel.rect.left, screenPoint.y - topLevel.rect.top};
    if (!rect_contains({0, 0, rect_width(topLevel.rect), rect_height(topLevel.rect)}, p)) return Hit::Nowhere;
    if (rect_contains(client_in_window(topLevel), p)) return Hit::Client;
    if (rect_contains(menu_bar_rect(topLevel), p)) return Hit::MenuBar;
    return Hit::Frame;
}

void draw_nonclient(Window& topLevel)
{
    if (topLevel.is_child() || !topLevel.surface) return;
    if (topLevel.menu) draw_menu_bar(topLevel);
    // The whole window goes to the display again: its title or active state
    // may have changed with it.
    mark_window_dirty(topLevel, {0, 0, topLevel.surface->width, topLevel.surface->height});
}

}  // namespace platform::win
