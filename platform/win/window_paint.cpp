// Invalid areas, the face-coloured erase, paint requests, and the device
// contexts through which windows draw into their top-level window's pixels.
#include <algorithm>
#include <unordered_map>

#include "platform/gdi/rect.h"
#include "platform/gdi/window_dc.h"
#include "platform/layer_state.h"
#include "platform/look/pixel_look.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Counts one painting of children for as long as it lasts, however it ends.
class PaintingChildren {
public:
    // A count rather than a flag, so paintings may nest. While it is above zero,
    // repaint_siblings_above does nothing.
    PaintingChildren() { ++layer_state().painting_children; }
    ~PaintingChildren() { --layer_state().painting_children; }
    PaintingChildren(const PaintingChildren&) = delete;
    PaintingChildren& operator=(const PaintingChildren&) = delete;
};

// Maps each context handed out by window_dc to its window until it is released.
std::unordered_map<HDC, HWND>& open_dcs() { return layer_state().window_dcs; }

RECT client_rect_of(const Window& w)
{
    const RECT c = client_in_window(w);
    return {0, 0, rect_width(c), rect_height(c)};
}

// Fills part of a window's client area (client coordinates) with the face colour.
void erase_area(Window& w, const RECT& area)
{
    Window* top = top_level_of(&w);
    if (!top || !top->surface) return;
    const POINT origin = client_origin_in_surface(w);
    // Moves the area into surface coordinates and cuts it to what the window may draw on: with an
    // origin of (14, 34), {0, 0, 50, 20} becomes {14, 34, 64, 54} before clipping.
    const RECT in_surface = rect_intersect(rect_offset(area, origin.x, origin.y), client_clip_in_surface(w));
    if (rect_empty(in_surface)) return;
    look::fill_pixels(*top->surface, in_surface, look::face_pixel());
    mark_window_dirty(*top, in_surface);
}

// Repaints the visible siblings above child that overlap it, bottom first.
void repaint_siblings_above(HWND child)
{
    const Window* c = find(child);
    const Window* parent = c ? find(c->parent) : nullptr;
    // During a pass over the children, the siblings above get their turn later in that same pass.
    if (!parent || layer_state().painting_children) return;
    const RECT area = c->rect;
    // Collected first, since a WM_PAINT handler may change the parent's list of children.
    std::vector<HWND> above;
    for (HWND h : parent->children) {
        // The list runs from the top down, so all entries before child lie above it.
        if (h == child) break;
        const Window* s = find(h);
        if (s && s->visible() && !rect_empty(rect_intersect(s->rect, area))) above.push_back(h);
    }
    // The siblings release contexts of their own while painting; the count stops each release from
    // starting another round.
    const PaintingChildren painting;
    for (auto it = above.rbegin(); it != above.rend(); ++it) SendMessageA(*it, WM_PAINT, 0, 0);
}

}  // namespace

// A null rect means the whole client area. Areas are cut to the client, and nothing happens when
// none is left.
void invalidate(Window& w, const RECT* rect, bool erase)
{
    const RECT client = client_rect_of(w);
    const RECT area = rect ? rect_intersect(*rect, client) : client;
    if (rect_empty(area)) return;
    // One bounding rectangle is kept, so {0, 0, 10, 10} and {50, 50, 60, 60} together make {0, 0,
    // 60, 60}.
    w.invalid = w.has_invalid ? rect_union(w.invalid, area) : area;
    w.has_invalid = true;
    if (erase) erase_area(w, area);
    for (HWND h : w.children) {
        Window* c = find(h);
        if (!c || !c->visible()) continue;
        const RECT overlap = rect_intersect(c->rect, area);
        if (rect_empty(overlap)) continue;
        // The overlap in the child's own coordinates: for a child at {20, 20, 60, 40} and an area
        // of {0, 0, 30, 30} it is {0, 0, 10, 10}.
        const RECT in_child = rect_offset(overlap, -c->rect.left, -c->rect.top);
        // No erase for children, as the window's own erase isn't clipped by them and has covered
        // their pixels.
        invalidate(*c, &in_child, false);
    }
}

// Clears the whole invalid area at once, for this window only; its children keep theirs.
void validate(Window& w)
{
    w.has_invalid = false;
    w.resized_by_os = false;
    w.invalid = {};
}

void erase_and_invalidate(Window& w)
{
    // Invalid first: a window drawing its frame has not yet painted, and
    // must not be shown half made.
    invalidate(w, nullptr, true);
    if (!w.is_child()) draw_nonclient(w);
}

void uncover(HWND parent, const RECT& area)
{
    Window* p = find(parent);
    if (!p || p->destroying) return;
    invalidate(*p, &area, true);
    // The parent keeps its paint to do; the children there repaint now.
    std::vector<HWND> below_first(p->children.rbegin(), p->children.rend());
    const PaintingChildren painting;
    for (HWND h : below_first) {
        // Looked up at each turn, as painting an earlier child may have destroyed this one.
        const Window* c = find(h);
        if (c && c->visible() && !rect_empty(rect_intersect(c->rect, area))) SendMessageA(h, WM_PAINT, 0, 0);
    }
}

void paint_now(HWND hwnd)
{
    const Window* w = find(hwnd);
    // Sent whether or not anything is invalid; UpdateWindow makes that check itself.
    if (w && really_visible(*w)) SendMessageA(hwnd, WM_PAINT, 0, 0);
}

void default_paint(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w) return;
    validate(*w);
    if (!w->is_child()) draw_nonclient(*w);
    // A copy in reverse order: lower children paint first so that higher ones end up over them,
    // and handlers may change the list meanwhile.
    std::vector<HWND> below_first(w->children.rbegin(), w->children.rend());
    const PaintingChildren painting;
    for (HWND h : below_first) {
        const Window* c = find(h);
        if (!c || !c->visible()) continue;
        // Every visible child paints, even one with nothing invalid.
        SendMessageA(h, WM_PAINT, 0, 0);
        // A child whose handler never validates still counts as painted.
        if (Window* again = find(h)) validate(*again);
    }
}

void refresh_nonclient(HWND hwnd)
{
    Window* w = find(hwnd);
    if (w && !w->is_child()) draw_nonclient(*w);
}

HDC window_dc(HWND hwnd)
{
    Window* w = find(hwnd);
    Window* top = top_level_of(w);
    if (!top || !top->surface) return nullptr;
    // The context draws into the top-level window's surface. Origin and clip are worked out here,
    // from the window's place at the time of the call.
    HDC dc = gdi::create_surface_dc(top->surface.get(), client_origin_in_surface(*w), client_clip_in_surface(*w));
    if (dc) open_dcs()[dc] = hwnd;
    return dc;
}

int release_window_dc(HWND hwnd, HDC hdc)
{
    auto& dcs = open_dcs();
    auto it = dcs.find(hdc);
    // The context must have been handed out for this very window. The window itself may be gone by
    // now; its context is still freed.
    if (!hdc || it == dcs.end() || it->second != hwnd) return 0;
    dcs.erase(it);
    gdi::destroy_surface_dc(hdc);
    const Window* w = find(hwnd);
    // Drawing isn't clipped by siblings, so those lying over this child may have been painted
    // over.
    if (w && w->is_child()) repaint_siblings_above(hwnd);
    return 1;
}

void detach_window_dcs(HWND hwnd)
{
    for (const auto& [dc, owner] : open_dcs()) {
        // The entry stays in the map, so the program can still release the context later.
        if (owner == hwnd) gdi::detach_surface_dc(dc);
    }
}

HDC begin_window_paint(HWND hwnd, RECT* paintRect)
{
    Window* w = find(hwnd);
    if (!w) return nullptr;
    // Read before validate clears it. With nothing invalid, the whole client area is given.
    if (paintRect) *paintRect = w->has_invalid ? w->invalid : client_rect_of(*w);
    // Validated before the program draws, so an area it invalidates while painting stays due.
    validate(*w);
    return window_dc(hwnd);
}

void end_window_paint(HWND hwnd, HDC hdc) { release_window_dc(hwnd, hdc); }

}  // namespace platform::win

namespace platform {

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    win::invalidate(*w, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    // The rectangle is ignored: the whole window becomes valid.
    win::validate(*w);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    // A hidden window isn't painted and keeps its invalid area, yet the call returns TRUE.
    if (w->has_invalid) win::paint_now(hwnd);
    return TRUE;
}

}  // namespace platform
