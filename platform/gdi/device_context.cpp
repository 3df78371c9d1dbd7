// Device contexts of window pixels and memory bitmaps, selection of objects
// and the per-context text and fill settings.

#include "platform/gdi/device_context.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/gdi.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/window_dc.h"
#include "platform/layer_state.h"

namespace platform::gdi {
namespace {

// Keeps the live contexts in the table inside layer_state(), keyed by a number that callers hold
// as an HDC, and looks each handle up again through find_dc on every call. A window context
// borrows a surface given to create_surface_dc; a memory context draws into whatever bitmap
// SelectObject put in it. surface() and clip() hide that difference from drawing code, which
// paints inside clip() and then passes the painted area to report_change. The two kinds also end
// differently: destroy_surface_dc takes window contexts, DeleteDC memory ones.
ContextTable& contexts() { return layer_state().device_contexts; }

DrawListener g_listener = nullptr;

Selected select_stock(int index)
{
    const HGDIOBJ handle = GetStockObject(index);
    return {handle, find_object(handle)};
}

// The default brush, pen and font go in before the handle exists, so the first SelectObject of
// each kind has a previous handle to return.
HDC add_dc(std::unique_ptr<DeviceContext> dc)
{
    dc->brush = select_stock(WHITE_BRUSH);
    dc->pen = select_stock(BLACK_PEN);
    dc->font = select_stock(SYSTEM_FONT);
    const std::uintptr_t value = next_handle_value();
    contexts().emplace(value, std::move(dc));
    return reinterpret_cast<HDC>(value);
}

// Erasing destroys the context, so a pointer obtained earlier from find_dc must not be used
// afterwards.
bool remove_dc(HDC hdc)
{
    return contexts().erase(reinterpret_cast<std::uintptr_t>(hdc)) > 0;
}

}  // namespace

Surface* DeviceContext::surface() const
{
    // A window context that was detached has a null target, so callers must check for null with
    // both kinds.
    if (!memory)
        return target;
    // The placeholder bitmap of a fresh memory context stands for "no bitmap".
    auto* bitmap_object = object_as<Bitmap>(bitmap.object);
    return bitmap_object && bitmap.handle != default_bitmap() ? &bitmap_object->surface : nullptr;
}

RECT DeviceContext::clip() const
{
    const Surface* s = surface();
    if (!s)
        return {};
    RECT r{0, 0, s->width, s->height};
    // window_clip is set for window contexts alone; a memory context is limited by its bitmap's
    // size.
    if (!memory)
        r = rect_intersect(r, window_clip);
    if (clip_region) {
        const RECT& c = *clip_region;
        // The region is stored in client coordinates and shifted here: with origin (10, 20), a
        // region {0, 0, 50, 50} limits drawing to {10, 20, 60, 70}.
        r = rect_intersect(r, RECT{sx(c.left), sy(c.top), sx(c.right), sy(c.bottom)});
    }
    return r;
}

DeviceContext* find_dc(HDC hdc)
{
    const auto found = contexts().find(reinterpret_cast<std::uintptr_t>(hdc));
    return found == contexts().end() ? nullptr : found->second.get();
}

void report_change(const DeviceContext& dc, const RECT& changed)
{
    if (dc.memory && !rect_empty(changed))
        if (auto* bitmap = object_as<Bitmap>(dc.bitmap.object))
            bitmap->content = next_content_number();
    // A detached context has no target to report, and an empty rectangle means no pixel changed.
    if (!dc.memory && g_listener && dc.target && !rect_empty(changed))
        g_listener(dc.target, changed);
}

HDC create_surface_dc(Surface* target, POINT origin, RECT clip)
{
    if (!target)
        return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->target = target;
    dc->origin = origin;
    dc->window_clip = clip;
    return add_dc(std::move(dc));
}

void destroy_surface_dc(HDC hdc)
{
    const DeviceContext* dc = find_dc(hdc);
    if (dc && !dc->memory)
        remove_dc(hdc);
}

// The handle stays live but loses its pixels, so later drawing finds no surface instead of a stale
// pointer. The entry still has to be removed with destroy_surface_dc.
void detach_surface_dc(HDC hdc)
{
    DeviceContext* dc = find_dc(hdc);
    if (dc && !dc->memory)
        dc->target = nullptr;
}

void set_draw_listener(DrawListener listener) { g_listener = listener; }

}  // namespace platform::gdi

namespace platform {

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC hdc)
{
    // A null context means "compatible with the screen"; any other must be live.
    if (hdc && !find_dc(hdc))
        return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->memory = true;
    const HGDIOBJ bitmap = default_bitmap();
    // The placeholder gives the first bitmap selection a handle to return, which the caller can
    // select again later to take its own bitmap out.
    dc->bitmap = {bitmap, find_object(bitmap)};
    return add_dc(std::move(dc));
}

BOOL DeleteDC(HDC hdc)
{
    // Window contexts belong to the window manager, which releases them.
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || !dc->memory)
        return FALSE;
    return remove_dc(hdc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    DeviceContext* dc = find_dc(hdc);
    ObjectRef ref = find_object(object);
    if (!dc || !ref)
        return nullptr;
    // Moves ref into the slot, so it may run only once per call; each branch returns straight
    // after it.
    auto swap_in = [&](Selected& slot) {
        const HGDIOBJ previous = slot.handle;
        slot = {object, std::move(ref)};
        return previous;
    };
    if (object_as<Brush>(ref))
        return swap_in(dc->brush);
    if (object_as<Pen>(ref))
        return swap_in(dc->pen);
    if (object_as<Font>(ref))
        return swap_in(dc->font);
    // A bitmap is refused with null for a window context, whose pixels are those of its target.
    if (object_as<Bitmap>(ref))
        return dc->memory ? swap_in(dc->bitmap) : nullptr;
    // A region becomes the clip and the call answers with the region's kind.
    return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(SelectClipRgn(hdc, object)));
}

COLORREF SetTextColor(HDC hdc, COLORREF colour)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return CLR_INVALID;
    // The top byte is dropped, so 0x01FF8040 is stored as 0xFF8040 and a stored colour can't equal
    // CLR_INVALID.
    return std::exchange(dc->text_colour, colour & 0xFFFFFF);
}

COLORREF SetBkColor(HDC hdc, COLORREF colour)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return CLR_INVALID;
    return std::exchange(dc->bk_colour, colour & 0xFFFFFF);
}

int SetBkMode(HDC hdc, int mode)
{
    DeviceContext* dc = find_dc(hdc);
    // Both accepted modes are nonzero, which leaves 0 free to signal failure.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bk_mode, mode);
}

int SetPolyFillMode(HDC hdc, int mode)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    return std::exchange(dc->fill_mode, mode);
}

}  // namespace platform
