// Frame geometry, hit testing and drawing of the non-client parts.
#include "platform/win/nonclient.h"

#include <functional>

#include "platform/gdi/rect.h"
#include "platform/look/frame_look.h"
#include "platform/messages.h"
#include "platform/win/desktop.h"
#include "platform/win/pointers.h"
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
        m.close_box = (style & WS_SYSMENU) != 0;
        m.min_max_boxes = m.close_box && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        // Framed dialogs show no icon; their system menu opens from the keyboard.
        m.icon = m.close_box && !(style & DS_MODALFRAME);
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

RECT caption_rect(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    if (!m.caption) return {};
    return {m.border, m.border, rect_width(topLevel.rect) - m.border, m.border + m.caption};
}

RECT close_box_rect(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    if (!m.close_box) return {};
    const RECT c = caption_rect(topLevel);
    return {c.right - 2 - 16, c.top + 2, c.right - 2, c.top + 2 + 14};
}

RECT maximise_box_rect(const Window& topLevel)
{
    if (!frame_metrics(topLevel).min_max_boxes) return {};
    const RECT close = close_box_rect(topLevel);
    return {close.left - 2 - 16, close.top, close.left - 2, close.bottom};
}

RECT minimise_box_rect(const Window& topLevel)
{
    const RECT max = maximise_box_rect(topLevel);
    if (rect_empty(max)) return {};
    return {max.left - 16, max.top, max.left, max.bottom};
}

RECT system_icon_rect(const Window& topLevel)
{
    if (!frame_metrics(topLevel).icon) return {};
    const RECT c = caption_rect(topLevel);
    return {c.left + 1, c.top + 1, c.left + 17, c.bottom - 1};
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
    if (rect_contains(close_box_rect(topLevel), p)) return Hit::CloseBox;
    if (rect_contains(maximise_box_rect(topLevel), p)) return Hit::MaximiseBox;
    if (rect_contains(minimise_box_rect(topLevel), p)) return Hit::MinimiseBox;
    if (rect_contains(system_icon_rect(topLevel), p)) return Hit::SystemIcon;
    if (rect_contains(caption_rect(topLevel), p)) return Hit::Caption;
    if (rect_contains(menu_bar_rect(topLevel), p)) return Hit::MenuBar;
    return Hit::Border;
}

namespace {

look::CaptionParts caption_parts(const Window& topLevel)
{
    look::CaptionParts parts;
    parts.icon_box = system_icon_rect(topLevel);
    parts.minimise_box = minimise_box_rect(topLevel);
    parts.maximise_box = maximise_box_rect(topLevel);
    parts.close_box = close_box_rect(topLevel);
    parts.minimise_enabled = (topLevel.style & WS_MINIMIZEBOX) != 0;
    parts.maximise_enabled = (topLevel.style & WS_MAXIMIZEBOX) != 0;
    parts.maximised = topLevel.show_state == ShowState::Maximised;
    const HICON icon = topLevel.window_class ? topLevel.window_class->icon : nullptr;
    if (const backend::IconImage* image = icon_image(icon); image && !image->argb.empty()) {
        parts.icon_argb = image->argb.data();
        parts.icon_width = image->width;
        parts.icon_height = image->height;
    }
    return parts;
}

constexpr int MINIMISED_BAR_WIDTH = 160;
constexpr int MINIMISED_BAR_HEIGHT = CAPTION_HEIGHT + 6;

}  // namespace

RECT minimised_bar_rect(const Window& topLevel)
{
    if (topLevel.is_child() || topLevel.show_state != ShowState::Minimised || !topLevel.visible() ||
        windows_shown_apart())
        return {};
    // Handles grow with creation, so their order is the order the windows were made.
    int slot = 0;
    for (HWND h : desktop().z_order) {
        const Window* other = find(h);
        if (other && other != &topLevel && other->show_state == ShowState::Minimised && other->visible() &&
            std::less<HWND>{}(other->handle, topLevel.handle)) {
            ++slot;
        }
    }
    const int bottom = screen_size().cy;
    const int left = slot * MINIMISED_BAR_WIDTH;
    return {left, bottom - MINIMISED_BAR_HEIGHT, left + MINIMISED_BAR_WIDTH, bottom};
}

void draw_minimised_bar(Window& topLevel)
{
    const RECT r = minimised_bar_rect(topLevel);
    if (rect_empty(r)) return;
    if (!topLevel.minimised_bar) topLevel.minimised_bar = std::make_unique<gdi::Surface>(rect_width(r), rect_height(r));
    look::draw_minimised_bar(*topLevel.minimised_bar, topLevel.text, caption_parts(topLevel));
    mark_screen_dirty(r);
}

void minimised_bars_moved()
{
    const SIZE s = screen_size();
    mark_screen_dirty({0, s.cy - MINIMISED_BAR_HEIGHT, s.cx, s.cy});
}

void draw_nonclient(Window& topLevel)
{
    if (topLevel.is_child() || !topLevel.surface) return;
    const FrameMetrics m = frame_metrics(topLevel);
    gdi::Surface& s = *topLevel.surface;
    look::draw_window_frame(s, m.border, (topLevel.style & WS_THICKFRAME) != 0);
    if (m.caption) {
        look::draw_caption(s, caption_rect(topLevel), topLevel.text, desktop().active == topLevel.handle,
                           caption_parts(topLevel));
    }
    draw_minimised_bar(topLevel);
    if (m.menu) draw_menu_bar(topLevel);
    mark_window_dirty(topLevel, {0, 0, s.width, s.height});
}

}  // namespace platform::win
