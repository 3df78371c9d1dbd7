// Screen composition with dirty tracking, and prompt presentation.
#include "platform/win/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/gdi/rect.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/layer_reset.h"
#include "platform/win/nonclient.h"
#include "platform/win/termination.h"
#include "platform/win/window_object.h"
#include "platform/win/window_views.h"

namespace platform::win {

namespace {

constexpr gdi::Pixel DESKTOP_COLOUR = 0x008080;
constexpr std::int64_t PRESENT_INTERVAL_MS = 30;

struct ScreenState {
    int width = 0;
    int height = 0;
    // Made when first composed: a backend that shows windows apart never
    // needs them.
    gdi::Surface pixels;
    RECT dirty{};
    // What changed for a backend that shows windows apart: not cut to the
    // screen, as its windows may reach beyond it.
    RECT views_dirty{};
    bool changed_since_present = true;
    std::int64_t last_present_ms = 0;
    const gdi::Surface* overlay = nullptr;
    POINT overlay_at{};
    HWND overlay_owner = nullptr;
    bool window_shown = false;
};

ScreenState& state()
{
    static ScreenState s = [] {
        ScreenState init;
        const auto& backend = backend::current_backend();
        init.width = std::max(1, backend.screen_width());
        init.height = std::max(1, backend.screen_height());
        init.dirty = {0, 0, init.width, init.height};
        return init;
    }();
    return s;
}

void blit(gdi::Surface& dst, const gdi::Surface& src, POINT at, const RECT& clip)
{
    RECT area = rect_intersect(clip, {at.x, at.y, at.x + src.width, at.y + src.height});
    if (rect_empty(area)) return;
    const int w = rect_width(area);
    for (int y = area.top; y < area.bottom; ++y) {
        std::memcpy(dst.row(y) + area.left, src.row(y - at.y) + (area.left - at.x), sizeof(gdi::Pixel) * w);
    }
}

}  // namespace

SIZE screen_size()
{
    const ScreenState& s = state();
    return {s.width, s.height};
}

const gdi::Surface& screen()
{
    compose_screen();
    return state().pixels;
}

void reset_screen()
{
    state() = ScreenState{};
    const auto& backend = backend::current_backend();
    resize_screen_surface(backend.screen_width(), backend.screen_height());
}

void resize_screen_surface(int width, int height)
{
    ScreenState& s = state();
    width = std::max(1, width);
    height = std::max(1, height);
    s.width = width;
    s.height = height;
    // The same size keeps its pixels: they are recomposed in full anyway.
    if (!s.pixels.pixels.empty() && (width != s.pixels.width || height != s.pixels.height)) s.pixels = gdi::Surface();
    s.dirty = {0, 0, width, height};
}

bool windows_shown_apart() { return backend::current_backend().shows_windows_apart(); }

void mark_screen_dirty(const RECT& screenRect)
{
    ScreenState& s = state();
    s.views_dirty = rect_union(s.views_dirty, screenRect);
    s.dirty = rect_union(s.dirty, rect_intersect(screenRect, {0, 0, s.width, s.height}));
}

void mark_window_dirty(const Window& topLevel, const RECT& rect)
{
    if (!really_visible(topLevel) || topLevel.show_state == ShowState::Minimised) return;
    mark_screen_dirty(rect_offset(rect, topLevel.rect.left, topLevel.rect.top));
}

void compose_screen()
{
    ScreenState& s = state();
    if (s.pixels.pixels.empty()) {
        s.pixels = gdi::Surface(s.width, s.height, DESKTOP_COLOUR);
        s.dirty = {0, 0, s.width, s.height};
    }
    if (rect_empty(s.dirty)) return;
    const RECT area = s.dirty;
    s.dirty = {};
    for (int y = area.top; y < area.bottom; ++y) std::fill(s.pixels.row(y) + area.left, s.pixels.row(y) + area.right, DESKTOP_COLOUR);
    const auto& z = desktop().z_order;
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        const Window* w = find(*it);
        if (!w || !w->visible() || w->show_state == ShowState::Minimised || !w->surface) continue;
        blit(s.pixels, *w->surface, {w->rect.left, w->rect.top}, area);
    }
    for (HWND h : z) {
        const Window* w = find(h);
        if (!w || !w->minimised_bar) continue;
        const RECT bar = minimised_bar_rect(*w);
        if (!rect_empty(bar)) blit(s.pixels, *w->minimised_bar, {bar.left, bar.top}, area);
    }
    if (s.overlay) blit(s.pixels, *s.overlay, s.overlay_at, area);
    s.changed_since_present = true;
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
    auto& backend = backend::current_backend();
    if (backend.shows_windows_apart()) {
        // Each window goes to its own OS window: the screen is never composed.
        if (rect_empty(s.views_dirty)) return;
        s.dirty = {};
        const RECT changed = s.views_dirty;
        s.views_dirty = {};
        backend.present_windows(window_views(s.overlay, s.overlay_at, s.overlay_owner), changed);
    } else {
        compose_screen();
        if (!s.changed_since_present) return;
        backend.present(s.pixels);
    }
    s.changed_since_present = false;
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
