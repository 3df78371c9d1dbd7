// What changed on the screen, and prompt presentation of the windows.
#include "platform/win/screen.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/nonclient.h"
#include "platform/win/termination.h"
#include "platform/win/window_object.h"
#include "platform/win/window_views.h"

namespace platform::win {

namespace {

constexpr std::int64_t PRESENT_INTERVAL_MS = 30;

ScreenState& state() { return layer_state().screen; }

}  // namespace

SIZE screen_size()
{
    const ScreenState& s = state();
    return {s.width, s.height};
}

void set_screen_size(int width, int height)
{
    ScreenState& s = state();
    width = std::max(1, width);
    height = std::max(1, height);
    s.width = width;
    s.height = height;
}

void mark_screen_dirty(const RECT& screenRect)
{
    ScreenState& s = state();
    s.dirty = rect_union(s.dirty, screenRect);
}

void mark_window_dirty(const Window& topLevel, const RECT& rect)
{
    if (!really_visible(topLevel) || topLevel.show_state == ShowState::Minimised) return;
    mark_screen_dirty(rect_offset(rect, topLevel.rect.left, topLevel.rect.top));
}

namespace {

// Has a top-level window painted itself? Until one has (or the program has
// drawn into one, below), the screen would show the bare desktop, a flash
// before the program's first window.
bool window_painted()
{
    for (HWND h : desktop().z_order) {
        const Window* w = find(h);
        if (w && w->visible() && w->show_state != ShowState::Minimised && !w->has_invalid) return true;
    }
    return false;
}

}  // namespace

void present_screen()
{
    ScreenState& s = state();
    if (!s.window_shown) {
        if (!window_painted()) return;
        s.window_shown = true;
    }
    if (rect_empty(s.dirty)) return;
    const RECT changed = s.dirty;
    s.dirty = {};
    backend::current_backend().present(window_views(s.overlay, s.overlay_at, s.overlay_owner), changed);
    s.last_present_ms = clock::now_ms();
}

void note_drawing(const gdi::Surface* target, const RECT& changed)
{
    ScreenState& s = state();
    for (HWND h : desktop().z_order) {
        const Window* w = find(h);
        if (w && w->surface.get() == target) {
            mark_window_dirty(*w, changed);
            // What the program draws into a shown window's client area is
            // meant to be seen at once, even before its first paint: the main
            // window's start banner stays on show through a second before any
            // paint. The layer's own drawing of a frame shows nothing early.
            if (w->visible() && w->show_state != ShowState::Minimised &&
                !rect_empty(rect_intersect(changed, client_in_window(*w))))
                s.window_shown = true;
            break;
        }
    }
    const std::int64_t now = clock::now_ms();
    if (now - s.last_present_ms < PRESENT_INTERVAL_MS) return;
    present_screen();
    s.last_present_ms = now;
    backend::current_backend().keep_alive(0);
    end_if_termination_requested();
}

void pause_until(std::int64_t ms)
{
    present_screen();
    auto& backend = backend::current_backend();
    for (std::int64_t now = clock::now_ms(); now < ms; now = clock::now_ms()) {
        backend.keep_alive(static_cast<int>(ms - now));
        end_if_termination_requested();
    }
    state().last_present_ms = clock::now_ms();
}

void set_overlay(const gdi::Surface* surface, POINT at, HWND owner)
{
    ScreenState& s = state();
    if (s.overlay) mark_screen_dirty({s.overlay_at.x, s.overlay_at.y, s.overlay_at.x + s.overlay->width, s.overlay_at.y + s.overlay->height});
    s.overlay = surface;
    s.overlay_at = at;
    s.overlay_owner = owner;
    if (surface) mark_screen_dirty({at.x, at.y, at.x + surface->width, at.y + surface->height});
}

}  // namespace platform::win
