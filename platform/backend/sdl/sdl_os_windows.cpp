// One OS window per shown top-level window of the layer.
#include "platform/backend/sdl/sdl_os_windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/backend/frame_hit.h"
#include "platform/backend/input.h"
#include "platform/backend/sdl/sdl_desktop_frames.h"
#include "platform/backend/sdl/sdl_window_kind.h"
#include "platform/backend/sdl/sdl_window_manager.h"
#include "platform/gdi/rect.h"
#include "platform/portable/western_text.h"

namespace platform::backend::sdl {

namespace {

// How long the program's own focus requests are answered by the OS.
constexpr Uint32 focus_answer_ms = 1000;

bool same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Copies area (the OS window's own layer pixels) from source, where the
// window's pixel (0, 0) is source pixel sourceAt, enlarged scale times each
// way by repeating pixels, so text and lines stay sharp.
void copy_scaled(SDL_Surface* target, const gdi::Surface& source, POINT sourceAt, RECT area, int scale)
{
    area = rect_intersect(area, {0, 0, target->w / scale, target->h / scale});
    area = rect_intersect(area, rect_offset({0, 0, source.width, source.height}, -sourceAt.x, -sourceAt.y));
    if (rect_empty(area) || source.pixels.size() < static_cast<std::size_t>(source.width) * source.height) return;
    const int width = rect_width(area) * scale;
    const Uint32 format = target->format->format;
    const bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    std::vector<Uint32> scratch(direct ? 0 : width);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* base = static_cast<Uint8*>(target->pixels);
    for (int y = area.top; y < area.bottom; ++y) {
        const gdi::Pixel* from = source.row(y + sourceAt.y) + area.left + sourceAt.x;
        Uint8* first = base + static_cast<std::size_t>(y) * scale * target->pitch +
                       (direct ? static_cast<std::size_t>(area.left) * scale * 4 : 0);
        Uint32* row = direct ? reinterpret_cast<Uint32*>(first) : scratch.data();
        if (scale == 1) {
            std::memcpy(row, from, width * sizeof(Uint32));
        } else {
            for (int x = 0; x < rect_width(area); ++x) std::fill_n(row + x * scale, scale, from[x]);
        }
        if (!direct) {
            // Any other window format: SDL converts the enlarged row.
            SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_XRGB8888, scratch.data(), width * 4, format,
                              first + static_cast<std::size_t>(area.left) * scale * target->format->BytesPerPixel,
                              target->pitch);
        }
        const std::size_t bytes = static_cast<std::size_t>(width) * target->format->BytesPerPixel;
        const std::size_t at = static_cast<std::size_t>(area.left) * scale * target->format->BytesPerPixel;
        for (int k = 1; k < scale; ++k)
            std::memcpy(base + (static_cast<std::size_t>(y) * scale + k) * target->pitch + at,
                        base + static_cast<std::size_t>(y) * scale * target->pitch + at, bytes);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

bool moved(POINT shift) { return shift.x != 0 || shift.y != 0; }

bool sdl_maximised(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0; }

SDL_Point sdl_size(SDL_Window* window)
{
    SDL_Point size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Rounds an OS window coordinate down to the layer's pixels.
int layer_pixels(int v, int scale) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); }

SDL_HitTestResult sdl_hit(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Drag: return SDL_HITTEST_DRAGGABLE;
    case FrameHit::SizeTopLeft: return SDL_HITTEST_RESIZE_TOPLEFT;
    case FrameHit::SizeTop: return SDL_HITTEST_RESIZE_TOP;
    case FrameHit::SizeTopRight: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case FrameHit::SizeRight: return SDL_HITTEST_RESIZE_RIGHT;
    case FrameHit::SizeBottomRight: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    case FrameHit::SizeBottom: return SDL_HITTEST_RESIZE_BOTTOM;
    case FrameHit::SizeBottomLeft: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case FrameHit::SizeLeft: return SDL_HITTEST_RESIZE_LEFT;
    case FrameHit::Inside: break;
    }
    return SDL_HITTEST_NORMAL;
}

// How far a span from low to high moves to lie between roomLow and
// roomHigh; one longer than the room keeps its start in it.
int shift_into(int low, int high, int roomLow, int roomHigh)
{
    if (high > roomHigh) return std::max(roomLow - low, roomHigh - high);
    if (low < roomLow) return roomLow - low;
    return 0;
}

}  // namespace

OsWindows::OsWindow* OsWindows::find(HWND window, bool dropDown)
{
    for (auto& w : m_windows)
        if (w->drop_down == dropDown && (dropDown || w->window == window)) return w.get();
    return nullptr;
}

const OsWindows::OsWindow* OsWindows::find(Uint32 windowId) const
{
    SDL_Window* sdl = SDL_GetWindowFromID(windowId);
    if (!sdl) return nullptr;
    for (const auto& w : m_windows)
        if (w->sdl.get() == sdl) return w.get();
    return nullptr;
}

OsWindows::OsWindow* OsWindows::find(Uint32 windowId)
{
    return const_cast<OsWindow*>(static_cast<const OsWindows*>(this)->find(windowId));
}

OsWindows::Shown OsWindows::shown_part(const OsWindow& w, const WindowView& view)
{
    return w.own_frame ? Shown{view.framed, view.framed_offset} : Shown{view.content, view.offset};
}

void OsWindows::report_placed(const OsWindow& w, const RECT& shown)
{
    input::window_placed(w.window, {shown.left + w.inset.left, shown.top + w.inset.top, shown.right - w.inset.right,
                                    shown.bottom - w.inset.bottom});
}

SDL_HitTestResult OsWindows::frame_hit_test(SDL_Window*, const SDL_Point* at, void* osWindow)
{
    const auto* w = static_cast<const OsWindow*>(osWindow);
    const POINT p{layer_pixels(at->x, w->scale), layer_pixels(at->y, w->scale)};
    return sdl_hit(frame_hit(w->frame_parts, rect_width(w->content), rect_height(w->content), p));
}

OsWindows::OsWindow* OsWindows::make(const WindowView& view)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    // An open menu's list is a borderless popup that no window manager moves.
    if (view.drop_down) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    else if (view.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A Wayland output that the desktop enlarges enlarges the window's picture
    // with it, pixel for pixel, rather than blurred by the compositor.
    if (m_compositor_places) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    const POINT at = m_area.to_display({view.content.left, view.content.top});
    const int width = std::max(1, rect_width(view.content)) * m_area.scale;
    const int height = std::max(1, rect_height(view.content)) * m_area.scale;
    auto w = std::make_unique<OsWindow>();
    w->sdl.reset(SDL_CreateWindow(view.title.c_str(), at.x, at.y, width, height, flags));
    if (!w->sdl) {
        std::fprintf(stderr, "SDL could not open a window for \"%s\": %s\n", view.title.c_str(), SDL_GetError());
        return nullptr;
    }
    // The window manager frames a dialog as one, with the title bar and
    // boxes its styles ask for, from the moment it is first shown. Where the
    // desktop draws no frames, the OS window shows the layer's, and the
    // desktop moves and sizes it by them.
    if (!view.drop_down) {
        mark_window_kind(w->sdl.get(), view.kind, view.decorations, view.resizable);
        w->own_frame = !desktop_draws_frame(w->sdl.get());
        if (w->own_frame) SDL_SetWindowHitTest(w->sdl.get(), frame_hit_test, w.get());
    }
    if (m_managed < 0) m_managed = window_manager_runs(w->sdl.get()) ? 1 : 0;
    w->window = view.window;
    w->owner = view.owner;
    w->drop_down = view.drop_down;
    w->title = view.title;
    w->scale = m_area.scale;
    const RECT shown = shown_part(*w, view).rect;
    if (w->own_frame)
        SDL_SetWindowSize(w->sdl.get(), std::max(1, rect_width(shown)) * m_area.scale,
                          std::max(1, rect_height(shown)) * m_area.scale);
    w->content = w->known = shown;
    if (!view.drop_down) {
        if (m_icon) SDL_SetWindowIcon(w->sdl.get(), m_icon.get());
        if (OsWindow* owner = find(view.owner, false)) SDL_SetWindowModalFor(w->sdl.get(), owner->sdl.get());
    }
    m_windows.push_back(std::move(w));
    return m_windows.back().get();
}

void OsWindows::place(OsWindow& w, const WindowView& view)
{
    const RECT before = w.content;
    w.content = shown_part(w, view).rect;
    w.inset = {view.content.left - w.content.left, view.content.top - w.content.top,
               w.content.right - view.content.right, w.content.bottom - view.content.bottom};
    w.frame_parts = view.frame_parts;
    // A Wayland window maximised before it is first shown commits its first
    // picture at the layer's size against the compositor's maximised one (a
    // protocol error that ends the program): it is asked once shown, and the
    // compositor's size then comes as a resize.
    const bool later = m_compositor_places && !w.shown && view.state != ViewState::Normal;
    if (view.state != w.requested && !later) {
        switch (view.state) {
        case ViewState::Minimised: SDL_MinimizeWindow(w.sdl.get()); break;
        case ViewState::Maximised:
            // A window manager chooses the maximised size; without one it is the usable area.
            if (managed()) {
                SDL_MaximizeWindow(w.sdl.get());
                w.awaiting_manager = true;
            }
            break;
        case ViewState::Normal: {
            const bool maximised = w.os_maximised || (m_compositor_places && sdl_maximised(w.sdl.get()));
            if (maximised && m_compositor_places) w.restoring_from = sdl_size(w.sdl.get());
            if (maximised || w.requested == ViewState::Minimised) SDL_RestoreWindow(w.sdl.get());
            w.os_maximised = false;
            break;
        }
        }
        w.requested = view.state;
    }
    if (view.state == ViewState::Minimised) return;
    const bool manager_places =
        managed() && (view.state == ViewState::Maximised || w.os_maximised || compositor_holds_size(w));
    RECT target = w.content;
    if (view.state == ViewState::Maximised && !managed()) target = {0, 0, m_area.width, m_area.height};
    if (!manager_places && !same(target, w.known)) {
        if (target.left != w.known.left || target.top != w.known.top) {
            const POINT at = m_area.to_display({target.left, target.top});
            SDL_SetWindowPosition(w.sdl.get(), at.x, at.y);
        }
        if (rect_width(target) != rect_width(w.known) || rect_height(target) != rect_height(w.known)) {
            SDL_SetWindowSize(w.sdl.get(), std::max(1, rect_width(target)) * m_area.scale,
                              std::max(1, rect_height(target)) * m_area.scale);
        }
        w.known = target;
    }
    if (rect_width(before) != rect_width(w.content) || rect_height(before) != rect_height(w.content)) w.redraw = true;
    w.correction_due = !same(w.known, w.content) && !(manager_places && (w.awaiting_manager || w.restoring_from));
}

// A Wayland compositor fixes the size of a window it has maximised: a picture
// of another size committed then is a protocol error that ends the program.
// SDL marks the window maximised as soon as it acknowledges the compositor's
// maximised configure, before the program sees the event; after a restore is
// asked, the window is the compositor's until its answer brings a new size.
bool OsWindows::compositor_holds_size(OsWindow& w) const
{
    if (!m_compositor_places) return false;
    if (w.restoring_from) {
        const SDL_Point now = sdl_size(w.sdl.get());
        if (now.x != w.restoring_from->x || now.y != w.restoring_from->y) w.restoring_from.reset();
    }
    return w.restoring_from || sdl_maximised(w.sdl.get());
}

// SDL 2.26 on Wayland reports each configure as maximised or restored and
// marks a window maximised as soon as it asks for it, so the configure the
// compositor sent before it saw the request comes as a restore. A state
// event that SDL's present state has overtaken is history, not the user's.
bool OsWindows::stale_state_event(const OsWindow& w, bool maximised) const
{
    return m_compositor_places && sdl_maximised(w.sdl.get()) != maximised;
}

void OsWindows::draw(OsWindow& w, const WindowView& view, const RECT& changed, const WindowView* dropDown)
{
    if (view.awaiting_paint && w.shown) {
        w.redraw = true;
        return;
    }
    if (!view.pixels) return;
    const int scale = m_area.scale;
    const Shown shown = shown_part(w, view);
    const int width = std::max(1, rect_width(shown.rect)) * scale;
    const int height = std::max(1, rect_height(shown.rect)) * scale;
    if (!w.retained || w.retained->w != width || w.retained->h != height) {
        w.retained.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
        if (!w.retained) return;
        SDL_SetSurfaceBlendMode(w.retained.get(), SDL_BLENDMODE_NONE);
        w.redraw = true;
    }
    const POINT origin{shown.rect.left, shown.rect.top};
    RECT area = w.redraw ? shown.rect : rect_intersect(changed, shown.rect);
    if (rect_empty(area) && w.shown) return;
    area = rect_offset(area, -origin.x, -origin.y);
    copy_scaled(w.retained.get(), *view.pixels, shown.offset, area, scale);
    if (dropDown && dropDown->pixels) {
        const POINT at{origin.x - m_list.shown.left, origin.y - m_list.shown.top};
        copy_scaled(w.retained.get(), *dropDown->pixels, at, area, scale);
    }
    if (!w.shown) {
        note_focus_request(w.sdl.get());
        SDL_ShowWindow(w.sdl.get());
        w.shown = true;
        w.redraw = true;
        // Wayland takes a window's parent only once both are shown.
        const OsWindow* owner = m_compositor_places ? find(w.owner, false) : nullptr;
        if (owner && owner->shown) SDL_SetWindowModalFor(w.sdl.get(), owner->sdl.get());
    }
    const SDL_Rect part{area.left * scale, area.top * scale, rect_width(area) * scale, rect_height(area) * scale};
    show(w, w.redraw ? nullptr : &part);
    w.redraw = false;
}

void OsWindows::show(OsWindow& w, const SDL_Rect* part)
{
    // The OS drops a window's surface when the window changes size: a new one is had here.
    SDL_Surface* target = SDL_GetWindowSurface(w.sdl.get());
    if (!target || !w.retained) return;
    if (part) {
        SDL_Rect from = *part;
        SDL_Rect to = *part;
        SDL_BlitSurface(w.retained.get(), &from, target, &to);
        SDL_UpdateWindowSurfaceRects(w.sdl.get(), part, 1);
        return;
    }
    SDL_BlitSurface(w.retained.get(), nullptr, target, nullptr);
    // An OS window larger than the window (a resize on its way) shows black beyond it.
    const int right = std::min(target->w, w.retained->w);
    const int bottom = std::min(target->h, w.retained->h);
    const SDL_Rect beside{right, 0, target->w - right, target->h};
    const SDL_Rect below{0, bottom, right, target->h - bottom};
    if (beside.w > 0) SDL_FillRect(target, &beside, 0);
    if (below.h > 0) SDL_FillRect(target, &below, 0);
    SDL_UpdateWindowSurface(w.sdl.get());
}

void OsWindows::present(const std::vector<WindowView>& views, const RECT& changed)
{
    for (auto& w : m_windows) w->seen = false;
    const WindowView* dropDown = nullptr;
    const WindowView* dropDownOwner = nullptr;
    for (const WindowView& v : views)
        if (v.drop_down) dropDown = &v;
    const ListInside before = m_list;
    m_list = {};
    if (dropDown) {
        for (const WindowView& v : views) {
            if (v.drop_down || v.window != dropDown->owner) continue;
            // A list that does not fit is a popup of its own, except on
            // Wayland: SDL 2.26's popups there break the protocol, so the list
            // moves into its owner.
            const ListInside inside = list_inside(v, *dropDown);
            if (!moved(inside.shift) || m_compositor_places) {
                dropDownOwner = &v;
                m_list = inside;
            }
        }
    }
    // A moved list and what it covered are drawn whole: the layer's changes
    // name its own place.
    for (const ListInside* list : {&before, static_cast<const ListInside*>(&m_list)})
        if (OsWindow* owner = moved(list->shift) ? find(list->owner, false) : nullptr) owner->redraw = true;
    bool focus_due = false;
    // Bottom first: owners have their OS windows before the windows they own.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        const WindowView& view = *it;
        // A list that fits inside its owner is drawn there.
        if (view.drop_down && dropDownOwner) continue;
        OsWindow* w = find(view.window, view.drop_down);
        if (!w) w = make(view);
        if (!w) continue;
        w->seen = true;
        if (view.title != w->title) {
            SDL_SetWindowTitle(w->sdl.get(), portable::utf8_from_western(view.title).c_str());
            w->title = view.title;
        }
        place(*w, view);
        if (view.state == ViewState::Minimised) continue;
        focus_due = focus_due || !w->shown;
        draw(*w, view, changed, &view == dropDownOwner ? dropDown : nullptr);
        if (view.state != w->requested) place(*w, view);
    }
    const auto gone = std::remove_if(m_windows.begin(), m_windows.end(), [](const auto& w) { return !w->seen; });
    focus_due = focus_due || gone != m_windows.end();
    m_windows.erase(gone, m_windows.end());

    HWND active = nullptr;
    for (const WindowView& v : views)
        if (v.active) active = v.window;
    OsWindow* shown_active = active ? find(active, false) : nullptr;
    focus_due = focus_due || active != m_active;
    if (focus_due && shown_active) note_focus_request(shown_active->sdl.get());
    if (active != m_active && shown_active) SDL_RaiseWindow(shown_active->sdl.get());
    m_active = active;
    // Without a window manager nobody hands the keyboard on when a window
    // comes or goes; it stays with the active window.
    if (focus_due && !managed() && shown_active) SDL_SetWindowInputFocus(shown_active->sdl.get());
}

std::optional<POINT> OsWindows::screen_point(Uint32 windowId, int x, int y) const
{
    const OsWindow* w = find(windowId);
    if (!w) return std::nullopt;
    const POINT p{w->content.left + layer_pixels(x, m_area.scale), w->content.top + layer_pixels(y, m_area.scale)};
    // A list moved into its owner takes its clicks where the layer has it.
    if (!w->drop_down && w->window == m_list.owner && rect_contains(m_list.shown, p))
        return POINT{p.x - m_list.shift.x, p.y - m_list.shift.y};
    return p;
}

OsWindows::ListInside OsWindows::list_inside(const WindowView& owner, const WindowView& list) const
{
    const RECT& room = owner.content;
    const POINT shift{shift_into(list.content.left, list.content.right, room.left, room.right),
                      shift_into(list.content.top, list.content.bottom, room.top, room.bottom)};
    return {owner.window, rect_offset(list.content, shift.x, shift.y), shift};
}

void OsWindows::route(const SDL_WindowEvent& event)
{
    OsWindow* w = find(event.windowID);
    if (!w) return;
    if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        show_again(event.windowID);
        return;
    }
    if (w->drop_down) return;
    const HWND window = w->window;
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // Where the window is now: later moves may have overtaken this event.
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(w->sdl.get(), &x, &y);
        SDL_GetWindowSize(w->sdl.get(), &width, &height);
        // The compositor's answer to a restore the program asked for, at the
        // size it chose (the one the window was first shown at): the window
        // is free again and takes the size the program restored it to.
        if (w->restoring_from && !sdl_maximised(w->sdl.get())) {
            w->restoring_from.reset();
            take_layer_size(*w);
            break;
        }
        // SDL knows no position on Wayland: the layer's own stays.
        const POINT at = m_compositor_places ? POINT{w->content.left, w->content.top} : m_area.to_screen(x, y);
        const RECT now{at.x, at.y, at.x + std::max(1, width / m_area.scale), at.y + std::max(1, height / m_area.scale)};
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) w->redraw = true;
        w->awaiting_manager = false;
        w->known = now;
        if (w->requested != ViewState::Minimised && !same(now, w->content)) {
            w->content = now;
            w->correction_due = false;
            report_placed(*w, now);
        }
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        w->requested = ViewState::Minimised;
        input::window_state(window, ViewState::Minimised);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (stale_state_event(*w, true)) break;
        w->os_maximised = true;
        w->requested = ViewState::Maximised;
        input::window_state(window, ViewState::Maximised);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (stale_state_event(*w, false)) break;
        w->os_maximised = false;
        w->requested = ViewState::Normal;
        input::window_state(window, ViewState::Normal);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A Wayland compositor tells nobody of minimising: a minimised window
        // that has the keyboard again was brought back by the user.
        if (m_compositor_places && w->requested == ViewState::Minimised) {
            w->requested = sdl_maximised(w->sdl.get()) ? ViewState::Maximised : ViewState::Normal;
            input::window_state(window, w->requested);
        }
        if (!focus_requested(w->sdl.get(), event.timestamp)) input::window_focused(window);
        break;
    case SDL_WINDOWEVENT_CLOSE: input::window_close(window); break;
    default: break;
    }
}

void OsWindows::take_layer_size(OsWindow& w)
{
    w.known = w.content;
    const SDL_Point now = sdl_size(w.sdl.get());
    const int width = std::max(1, rect_width(w.content)) * m_area.scale;
    const int height = std::max(1, rect_height(w.content)) * m_area.scale;
    if (now.x == width && now.y == height) return;
    SDL_SetWindowSize(w.sdl.get(), width, height);
    show(w, nullptr);
}

void OsWindows::route_corrections()
{
    for (auto& w : m_windows) {
        if (!w->correction_due || w->drop_down) continue;
        w->correction_due = false;
        w->content = w->known;
        report_placed(*w, w->known);
    }
}

void OsWindows::note_focus_request(SDL_Window* window)
{
    const Uint32 now = SDL_GetTicks();
    std::erase_if(m_focus_requests, [&](const FocusRequest& r) { return now - r.ticks > focus_answer_ms; });
    m_focus_requests.push_back({window, now});
}

bool OsWindows::focus_requested(SDL_Window* window, Uint32 ticks) const
{
    return std::any_of(m_focus_requests.begin(), m_focus_requests.end(), [&](const FocusRequest& r) {
        return r.window == window && ticks - r.ticks <= focus_answer_ms;
    });
}

void OsWindows::show_again(Uint32 windowId)
{
    OsWindow* w = find(windowId);
    if (w && w->shown) show(*w, nullptr);
}

bool OsWindows::shows_frame(HWND window) const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [window](const auto& w) { return !w->drop_down && w->window == window && w->own_frame; });
}

void OsWindows::set_icon(const IconImage* icon)
{
    if (!icon) return;
    m_icon = icon_surface(*icon);
    if (!m_icon) return;
    for (auto& w : m_windows)
        if (!w->drop_down) SDL_SetWindowIcon(w->sdl.get(), m_icon.get());
}

}  // namespace platform::backend::sdl
