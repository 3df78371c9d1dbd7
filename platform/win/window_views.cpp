// The views a backend that shows windows apart presents.
#include "platform/win/window_views.h"

#include "platform/gdi/rect.h"
#include "platform/messages.h"
#include "platform/win/desktop.h"
#include "platform/win/nonclient.h"
#include "platform/win/window_object.h"

namespace platform::win {

RECT content_in_window(const Window& topLevel)
{
    const FrameMetrics m = frame_metrics(topLevel);
    const int w = rect_width(topLevel.rect);
    const int h = rect_height(topLevel.rect);
    // The result counts from the window's own top left: with a border of 4 and a caption of 20, a
    // 200 by 100 window gives {4, 24, 196, 96}.
    RECT r{m.border, m.border + m.caption, w - m.border, h - m.border};
    // A window smaller than its frame would turn the rectangle inside out, so each far edge stops
    // at the near one and the content is empty. At width 6 and border 4, right goes from 2 to 4.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

RECT framed_in_window(const Window& topLevel)
{
    const RECT all{0, 0, rect_width(topLevel.rect), rect_height(topLevel.rect)};
    if (topLevel.show_state != ShowState::Maximised) return all;
    const int border = frame_metrics(topLevel).border;
    return rect_inset(all, border, border);
}

namespace {

backend::ViewState view_state(ShowState state)
{
    switch (state) {
    case ShowState::Minimised: return backend::ViewState::Minimised;
    case ShowState::Maximised: return backend::ViewState::Maximised;
    default: return backend::ViewState::Normal;
    }
}

// A window with an owner or a dialog frame (every dialog template but the
// main window's, every message box) is a dialog.
backend::WindowKind window_kind(const Window& w, bool owned)
{
    // The whole || expression is the condition of the ?:, so either an owner or the dialog frame
    // is enough.
    return owned || (w.style & DS_MODALFRAME) ? backend::WindowKind::Dialog : backend::WindowKind::Main;
}

backend::Decorations decorations(DWORD style)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the full mask is compared; a test
    // against zero would give a caption to a window that only has a border.
    return {(style & WS_CAPTION) == WS_CAPTION, (style & WS_SYSMENU) != 0, (style & WS_MINIMIZEBOX) != 0,
            (style & WS_MAXIMIZEBOX) != 0};
}

// What a desktop without frames acts on, relative to the framed part: the
// caption moves a window that is not maximised, and the edges size a
// sizable one.
backend::FrameParts frame_parts(const Window& w, const RECT& framed)
{
    const CaptionLayout c = caption_layout(w);
    const auto inside = [&framed](const RECT& r) {
        // An empty rectangle stays all zero instead of being moved to a negative place. The shift
        // matters only for a maximised window, whose framed part starts at its border: with a
        // border of 4, a left edge of 10 becomes 6.
        return rect_empty(r) ? RECT{} : rect_offset(r, -framed.left, -framed.top);
    };
    backend::FrameParts parts;
    const bool maximised = w.show_state == ShowState::Maximised;
    if (!maximised) parts.caption = inside(c.caption);
    parts.buttons = {inside(c.icon), inside(c.minimise_box), inside(c.maximise_box), inside(c.close_box)};
    if ((w.style & WS_THICKFRAME) && !maximised) parts.sizing_edge = frame_metrics(w).border;
    return parts;
}

}  // namespace

std::vector<backend::WindowView> window_views(const gdi::Surface* dropDown, POINT dropDownAt, HWND dropDownOwner)
{
    std::vector<backend::WindowView> views;
    const Desktop& d = desktop();
    for (HWND h : d.z_order) {
        const Window* w = find(h);
        // Handles without a window, hidden windows and windows with no surface yet give no view;
        // the code below relies on all three tests.
        if (!w || !w->visible() || !w->surface) continue;
        const RECT content = content_in_window(*w);
        backend::WindowView v;
        v.window = h;
        // An owner that find no longer knows becomes null, and window_kind below then goes by the
        // frame style alone.
        v.owner = find(w->owner) ? w->owner : nullptr;
        v.content = rect_offset(content, w->rect.left, w->rect.top);
        // A plain pointer to the window's surface: the view must not be used after that surface is
        // gone or replaced.
        v.pixels = w->surface.get();
        // Where the content starts inside the surface, while v.content is its place on the screen.
        // For a window at (100, 50) with border 4 and caption 20, the content is at (104, 74) and
        // the offset is (4, 24).
        v.offset = {content.left, content.top};
        const RECT framed = framed_in_window(*w);
        v.framed = rect_offset(framed, w->rect.left, w->rect.top);
        v.framed_offset = {framed.left, framed.top};
        v.frame_parts = frame_parts(*w, framed);
        v.title = w->text;
        v.state = view_state(w->show_state);
        v.active = d.active == h;
        v.resizable = (w->style & WS_THICKFRAME) != 0;
        v.kind = window_kind(*w, v.owner != nullptr);
        v.decorations = decorations(w->style);
        v.awaiting_paint = w->resized_by_os;
        views.push_back(std::move(v));
    }
    // The list has no frame, so its framed part equals its content and spans the whole surface;
    // its window handle stays at the default.
    if (dropDown) {
        backend::WindowView v;
        v.owner = dropDownOwner;
        v.content = {dropDownAt.x, dropDownAt.y, dropDownAt.x + dropDown->width, dropDownAt.y + dropDown->height};
        v.framed = v.content;
        v.pixels = dropDown;
        v.drop_down = true;
        views.push_back(std::move(v));
    }
    return views;
}

}  // namespace platform::win
