// Placement of windows: show states, moves and sizes, coordinates and the
// window under a point.
#include <algorithm>

#include "platform/access/layer_events.h"
#include "platform/gdi/rect.h"
#include "platform/look/pixel_look.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Places windows and converts between screen, client and surface coordinates. A top-level window
// owns the pixels of everything inside it, so changing its size replaces the surface, while a
// child only changes its rectangle and has the area it left repainted. Show state is set before
// the rectangle, because the normal placement is remembered only in the Normal state. WM_SIZE
// follows once rectangle and pixels agree, and showing a window ends by activating it or, when
// minimised, by passing activation on.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

void send_size(HWND hwnd)
{
    const Window* w = find(hwnd);
    if (!w) return;
    const RECT c = client_in_window(*w);
    const WPARAM kind = w->show_state == ShowState::Maximised   ? SIZE_MAXIMIZED
                        : w->show_state == ShowState::Minimised ? SIZE_MINIMIZED
                                                                : SIZE_RESTORED;
    // Carries the client size, not the window size: a 300 by 200 client gives 300 in the low word
    // and 200 in the high word.
    SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(rect_width(c), rect_height(c)));
}

// Position doesn't count: going from {0, 0, 100, 50} to {10, 10, 110, 60} is a move, not a resize.
bool size_changed(const RECT& before, const RECT& after)
{
    return rect_width(before) != rect_width(after) || rect_height(before) != rect_height(after);
}

// As a resized window keeps its picture, the part of the old client area that
// still fits is carried over at the same client coordinates.
void keep_client_pixels(const gdi::Surface& from, const RECT& clientBefore, gdi::Surface& to, const RECT& client)
{
    // The last two terms keep the copy inside both surfaces. When a 300 wide client at left 4 of a
    // 308 wide surface shrinks to 192 at left 4 of 200, the smallest of 300, 192, 304 and 196 is
    // copied: 192.
    const int width = std::min({rect_width(clientBefore), rect_width(client), from.width - clientBefore.left,
                                to.width - client.left});
    const int height = std::min({rect_height(clientBefore), rect_height(client), from.height - clientBefore.top,
                                 to.height - client.top});
    if (width <= 0 || height <= 0 || clientBefore.left < 0 || clientBefore.top < 0 || client.left < 0 ||
        client.top < 0)
        return;
    for (int y = 0; y < height; ++y)
        std::copy_n(from.row(clientBefore.top + y) + clientBefore.left, width, to.row(client.top + y) + client.left);
}

// Where a point lies among the children of window, given in its client coordinates.
HWND child_at(const Window& window, POINT client)
{
    // Children are listed top first, so the first hit is the one seen. The search goes on inside
    // it with the point made relative to it: (50, 40) in a child placed at (30, 30) becomes (20,
    // 10). Disabled children are found too.
    for (HWND h : window.children) {
        const Window* c = find(h);
        if (c && c->visible() && rect_contains(c->rect, client)) {
            return child_at(*c, {client.x - c->rect.left, client.y - c->rect.top});
        }
    }
    return window.handle;
}

}  // namespace

// Pushes the border past the screen edges so that it isn't seen. With a border of 4 on a 1920 by
// 1080 screen the result is {-4, -4, 1924, 1084}.
RECT maximised_rect(const Window& window)
{
    const FrameMetrics m = frame_metrics(window);
    const SIZE s = screen_size();
    return {-m.border, -m.border, s.cx + m.border, s.cy + m.border};
}

bool set_top_level_rect(Window& window, const RECT& rect)
{
    // The old area is marked while the rectangle still holds it; the new one is marked at the end.
    mark_screen_dirty(window.rect);
    const bool resized = size_changed(window.rect, rect);
    // Measured before the rectangle changes, as the old pixels must be read from where the client
    // area was.
    const RECT clientBefore = client_in_window(window);
    window.rect = rect;
    // Callers set show_state before calling. Otherwise maximising would overwrite the placement to
    // return to.
    if (window.show_state == ShowState::Normal) window.restored = rect;
    if (resized || !window.surface) {
        // An empty rectangle still gets a surface of one pixel each way.
        gdi::Surface pixels(std::max(1, rect_width(rect)), std::max(1, rect_height(rect)), look::face_pixel());
        if (window.surface) {
            keep_client_pixels(*window.surface, clientBefore, pixels, client_in_window(window));
            // New pixels in the same surface: a context the program still holds keeps drawing into them.
            *window.surface = std::move(pixels);
        } else {
            window.surface = std::make_unique<gdi::Surface>(std::move(pixels));
        }
        draw_nonclient(window);
    }
    mark_screen_dirty(window.rect);
    return resized;
}

// Goes through the z-order from the top. A hit on the frame gives the top-level window itself;
// only a hit on the client area is searched for children. hit may be null.
HWND window_at(POINT p, Hit* hit)
{
    for (HWND h : desktop().z_order) {
        const Window* w = find(h);
        // A minimised window keeps its rectangle and its visible style, so it has to be passed
        // over explicitly.
        if (!w || !w->visible() || w->show_state == ShowState::Minimised || !rect_contains(w->rect, p)) continue;
        const Hit where = hit_test(*w, p);
        if (hit) *hit = where;
        if (where != Hit::Client) return h;
        const RECT c = client_in_window(*w);
        // Takes off both the window's position and the client area's offset in it. The point (150,
        // 130) on a window at (100, 80) with its client at (4, 24) becomes (46, 26).
        return child_at(*w, {p.x - w->rect.left - c.left, p.y - w->rect.top - c.top});
    }
    if (hit) *hit = Hit::Nowhere;
    return nullptr;
}

}  // namespace platform::win

namespace platform {

BOOL IsWindow(HWND hwnd) { return win::find(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    return w && win::really_visible(*w) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    // The descendant test counts the window itself, which IsChild must not.
    if (!win::find(parent) || parent == hwnd) return FALSE;
    return win::is_same_or_descendant(parent, hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    if (!w) return nullptr;
    // For a top-level window this gives the owner, or null when it has none.
    return w->parent ? w->parent : w->owner;
}

// Returns whether the window was visible before the call, not whether the call worked. For a
// child, every command but SW_HIDE simply shows it.
BOOL ShowWindow(HWND hwnd, int cmdShow)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    const BOOL was_visible = w->visible() ? TRUE : FALSE;
    if (w->is_child()) {
        if (cmdShow == SW_HIDE) {
            if (!was_visible) return FALSE;
            // Cleared before uncover runs, which passes over hidden children and so doesn't paint
            // this one again.
            w->style &= ~WS_VISIBLE;
            // Parent and rectangle are copied because the focus messages below may destroy the
            // window.
            const HWND parent = w->parent;
            const RECT old = w->rect;
            if (win::is_same_or_descendant(hwnd, win::desktop().focus)) SetFocus(win::top_level_of(w)->handle);
            win::uncover(parent, old);
            access::raise_for_window(access::EventKind::StateChanged, hwnd);
            return TRUE;
        }
        if (was_visible) return TRUE;
        w->style |= WS_VISIBLE;
        win::invalidate(*w, nullptr, false);
        win::paint_now(hwnd);
        access::raise_for_window(access::EventKind::StateChanged, hwnd);
        return FALSE;
    }
    using win::ShowState;
    bool resized = false;
    bool state_changed = false;
    switch (cmdShow) {
    case SW_HIDE: {
        if (!was_visible) return FALSE;
        // Cleared before deactivate, so that the search for the next active window passes over
        // this one.
        w->style &= ~WS_VISIBLE;
        win::mark_screen_dirty(w->rect);
        access::raise_for_window(access::EventKind::StateChanged, hwnd);
        win::deactivate(hwnd, w->owner);
        return TRUE;
    }
    case SW_SHOWMAXIMIZED:
        if (w->show_state != ShowState::Maximised) {
            // Set before the rectangle so that restored keeps the normal placement.
            w->show_state = ShowState::Maximised;
            resized = win::set_top_level_rect(*w, win::maximised_rect(*w));
            state_changed = true;
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        if (w->show_state != ShowState::Minimised) {
            // The window keeps its rectangle and pixels, ready for its return.
            w->restore_maximised = w->show_state == ShowState::Maximised;
            w->show_state = ShowState::Minimised;
            win::mark_screen_dirty(w->rect);
            state_changed = true;
        }
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (w->show_state != ShowState::Normal) {
            const bool was_minimised = w->show_state == ShowState::Minimised;
            // SW_RESTORE brings a window that was minimised from maximised back to maximised,
            // while SW_SHOWNORMAL takes it to its normal placement. As minimising left the
            // rectangle alone, the size is usually the same on return, and state_changed is what
            // gets WM_SIZE sent.
            if (was_minimised && w->restore_maximised && cmdShow == SW_RESTORE) {
                w->show_state = ShowState::Maximised;
                resized = win::set_top_level_rect(*w, win::maximised_rect(*w));
            } else {
                w->show_state = ShowState::Normal;
                resized = win::set_top_level_rect(*w, w->restored);
            }
            state_changed = true;
            if (was_minimised) win::mark_screen_dirty(w->rect);
        }
        break;
    default:
        break;
    }
    // Set for minimised windows too, which is why other code tests show_state besides visibility.
    w->style |= WS_VISIBLE;
    if (w->show_state != ShowState::Minimised) {
        // A window shown again after a hide, or given new pixels, starts from a clean
        // face-coloured client area.
        if (resized || (!was_visible && w->shown_before)) {
            win::erase_and_invalidate(*w);
        } else if (!was_visible) {
            // A new window's pixels are face-coloured from its making, so what
            // the program drew before showing it the first time, in its
            // construct code, stays; the frame and controls paint later.
            win::invalidate(*w, nullptr, false);
            win::draw_nonclient(*w);
        }
        w->shown_before = true;
    }
    win::mark_screen_dirty(w->rect);
    if (resized || state_changed) win::send_size(hwnd);
    // The WM_SIZE handler may have destroyed the window.
    if (!win::find(hwnd)) return was_visible;
    if (!was_visible) {
        // What happened to it while it was hidden (a dialog's activation and
        // focus while it was being built) is told now, in the order it shows.
        access::raise_for_window(access::EventKind::WindowShown, hwnd);
        const win::Desktop& d = win::desktop();
        if (d.active == hwnd) {
            access::raise_for_window(access::EventKind::WindowActivated, hwnd);
            if (win::is_same_or_descendant(hwnd, d.focus) && win::really_visible(*win::find(d.focus)))
                access::raise_for_window(access::EventKind::FocusMoved, d.focus);
        }
    }
    if (cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED)
        win::deactivate(hwnd, w->owner);
    else
        win::activate(hwnd, true);
    return was_visible;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    const win::Window* w = win::find(hwnd);
    if (!w || !placement) return FALSE;
    placement->flags = 0;
    placement->showCmd = w->show_state == win::ShowState::Maximised   ? SW_SHOWMAXIMIZED
                         : w->show_state == win::ShowState::Minimised ? SW_SHOWMINIMIZED
                                                                      : SW_SHOWNORMAL;
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {w->is_child() ? -1 : -win::frame_metrics(*w).border, -1};
    // While maximised or minimised, the placement kept in restored is reported instead of the
    // current rectangle.
    placement->rcNormalPosition = w->is_child() || w->show_state == win::ShowState::Normal ? w->rect : w->restored;
    return TRUE;
}

// Of the flags only SWP_NOMOVE and SWP_NOSIZE are read, and the insert-after window is ignored, so
// the z-order stays as it is.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    RECT r = w->rect;
    // Moves without resizing: {10, 20, 110, 70} put at (40, 50) becomes {40, 50, 140, 100}.
    if (!(flags & SWP_NOMOVE)) r = rect_offset(r, x - r.left, y - r.top);
    if (!(flags & SWP_NOSIZE)) {
        // Measured from the edge after the move; a negative size counts as zero.
        r.right = r.left + std::max(0, cx);
        r.bottom = r.top + std::max(0, cy);
    }
    bool resized = false;
    if (w->is_child()) {
        resized = win::size_changed(w->rect, r);
        const RECT old = w->rect;
        // Stored before uncover, so that the repainting there already finds the child at its new
        // place.
        w->rect = r;
        if (win::really_visible(*w)) {
            win::uncover(w->parent, old);
            // uncover sends WM_PAINT, and a handler may have destroyed the window.
            if (win::Window* again = win::find(hwnd)) win::invalidate(*again, nullptr, false);
            win::paint_now(hwnd);
        }
    } else {
        // Placing a maximised window makes it a normal one, so the new rectangle also becomes its
        // restored placement.
        if (w->show_state == win::ShowState::Maximised) w->show_state = win::ShowState::Normal;
        resized = win::set_top_level_rect(*w, r);
        // A mere move keeps the pixels and needs no repaint from the program.
        if (resized && w->visible()) win::erase_and_invalidate(*w);
    }
    if (resized) win::send_size(hwnd);
    return TRUE;
}

// The repaint argument is ignored; SetWindowPos decides what to repaint.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    const win::Window* w = win::find(hwnd);
    if (!w || !rect) return FALSE;
    const RECT c = win::client_in_window(*w);
    *rect = {0, 0, rect_width(c), rect_height(c)};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    const win::Window* w = win::find(hwnd);
    if (!w || !rect) return FALSE;
    if (!w->is_child()) {
        *rect = w->rect;
        return TRUE;
    }
    POINT origin{0, 0};
    // A child's rectangle is relative to its parent's client area, so its corner is found by
    // mapping its own (0, 0) to the screen.
    ClientToScreen(hwnd, &origin);
    *rect = {origin.x, origin.y, origin.x + rect_width(w->rect), origin.y + rect_height(w->rect)};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    win::Window* w = win::find(hwnd);
    if (!w || !point) return FALSE;
    const win::Window* top = win::top_level_of(w);
    // The origin is relative to the top-level window's surface, so that window's position is
    // added. With the window at (100, 80) and an origin of (14, 34), the point (5, 5) becomes
    // (119, 119).
    const POINT origin = win::client_origin_in_surface(*w);
    point->x += top->rect.left + origin.x;
    point->y += top->rect.top + origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    POINT zero{0, 0};
    // Mapping (0, 0) gives the offset to take off. On failure the caller's point is left
    // unchanged.
    if (!point || !ClientToScreen(hwnd, &zero)) return FALSE;
    point->x -= zero.x;
    point->y -= zero.y;
    return TRUE;
}

HWND WindowFromPoint(POINT screenPoint) { return win::window_at(screenPoint, nullptr); }

int GetSystemMetrics(int index)
{
    if (index == SM_CXSCREEN) return win::screen_size().cx;
    if (index == SM_CYSCREEN) return win::screen_size().cy;
    return 0;
}

}  // namespace platform
