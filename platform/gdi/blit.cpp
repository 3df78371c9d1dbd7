// Copies between contexts: plain (BitBlt) and stretched or mirrored
// (StretchBlt), with a small cache of stretched pictures so that repainting
// a reading copies its cards instead of resampling them again.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/stretch.h"

namespace platform {

using namespace platform::gdi;

namespace {

// A box given by an origin and signed extents: a negative extent reaches
// left of (or above) the origin and includes the origin pixel.
struct Span {
    int begin;
    int size;
};

// Origin 10 with extent -3 gives begin 8 and size 3, the pixels 8, 9 and 10; extent 3 gives 10, 11
// and 12.
Span span_of(int origin, int extent) { return extent < 0 ? Span{origin + extent + 1, -extent} : Span{origin, extent}; }

struct StretchKey {
    // Stands in for the bitmap's pixels, which are never compared: two pictures with equal values
    // here would share one cached result.
    std::uint64_t content;
    RECT source_box;
    int width, height;
    bool flip_x, flip_y;

    bool operator==(const StretchKey& o) const
    {
        return content == o.content && source_box.left == o.source_box.left && source_box.top == o.source_box.top &&
               source_box.right == o.source_box.right && source_box.bottom == o.source_box.bottom &&
               width == o.width && height == o.height && flip_x == o.flip_x && flip_y == o.flip_y;
    }
};

struct Stretched {
    StretchKey key;
    Surface pixels;
};

// Enough for a reading's 15 cards and the dialogs' pictures; pictures above
// the size limit are resampled each time.
constexpr std::size_t cache_entries = 32;
// 262144 pixels, measured on the stretched size: 512 x 512 is still cached, 513 x 512 is not.
constexpr std::int64_t cache_pixel_limit = 1 << 18;

// Returns the stretched picture from the cache, making it on a miss. The reference points into the
// cache and lasts only until its entry is dropped by a later miss, so copy from it at once.
const Surface& cached_stretch(const Bitmap& bitmap, const RECT& source_box, int width, int height, bool flip_x,
                              bool flip_y)
{
    static std::deque<Stretched> cache;
    const StretchKey key{bitmap.content, source_box, width, height, flip_x, flip_y};
    for (const Stretched& entry : cache)
        if (entry.key == key)
            return entry.pixels;
    // Entries enter at the front and a hit does not move them, so the one made longest ago goes,
    // however often it was used.
    if (cache.size() >= cache_entries)
        cache.pop_back();
    Surface pixels(width, height);
    const RECT whole{0, 0, width, height};
    // Stretched whole, not just the part visible now, so that a later repaint with another clip
    // can use the same entry.
    stretch_into(bitmap.surface, source_box, flip_x, flip_y, pixels, whole, whole);
    cache.push_front(Stretched{key, std::move(pixels)});
    return cache.front().pixels;
}

// Copies unscaled, with (from_x, from_y) landing on area's top left corner. Nothing is clipped
// here: the caller must keep both boxes inside their surfaces.
void copy_rows(const Surface& from, int from_x, int from_y, Surface& to, const RECT& area)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* in = from.row(from_y + y - area.top) + from_x;
        std::copy(in, in + (area.right - area.left), to.row(y) + area.left);
    }
}

}  // namespace

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop)
{
    DeviceContext* to = find_dc(dst);
    const DeviceContext* from = find_dc(src);
    if (!to || !from || rop != SRCCOPY)
        return FALSE;
    Surface* target = to->surface();
    const Surface* source = from->surface();
    if (!target || !source || source->width == 0 || source->height == 0)
        return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0)
        return TRUE;

    // Two negative extents cancel out: widths -50 and -50 copy unmirrored, -50 and 50 mirror.
    const bool flip_x = (width < 0) != (srcWidth < 0);
    const bool flip_y = (height < 0) != (srcHeight < 0);
    const Span dx = span_of(to->sx(x), width);
    const Span dy = span_of(to->sy(y), height);
    const Span sx = span_of(from->sx(srcX), srcWidth);
    const Span sy = span_of(from->sy(srcY), srcHeight);
    const RECT box{dx.begin, dy.begin, dx.begin + dx.size, dy.begin + dy.size};
    const RECT source_box{sx.begin, sy.begin, sx.begin + sx.size, sy.begin + sy.size};
    // Only the area to draw is clipped. The full box is still passed on, since the scale and the
    // position of each source pixel depend on it.
    const RECT visible = rect_intersect(box, to->clip());
    if (rect_empty(visible))
        return TRUE;

    // Only a memory context's bitmap has a content value to key the cache by; other sources are
    // resampled on each call.
    const Bitmap* bitmap = from->memory ? object_as<Bitmap>(from->bitmap.object) : nullptr;
    if (bitmap && static_cast<std::int64_t>(dx.size) * dy.size <= cache_pixel_limit) {
        const Surface& stretched = cached_stretch(*bitmap, source_box, dx.size, dy.size, flip_x, flip_y);
        // With box.left 10 and visible.left 25, copying starts at column 15 of the stretched
        // picture.
        copy_rows(stretched, visible.left - box.left, visible.top - box.top, *target, visible);
    } else if (source == target) {
        // Read what was there before any of it is overwritten.
        const RECT readable = rect_intersect(source_box, RECT{0, 0, source->width, source->height});
        if (rect_empty(readable))
            return TRUE;
        Surface copy(readable.right - readable.left, readable.bottom - readable.top);
        copy_rows(*source, readable.left, readable.top, copy, RECT{0, 0, copy.width, copy.height});
        // The source box in the copy's coordinates, keeping its full size so the scale holds. A
        // box from -5 to 20 has readable.left 0 and stays -5 to 20; one from 30 to 50, wholly
        // inside, becomes 0 to 20.
        const RECT shifted{source_box.left - readable.left, source_box.top - readable.top,
                           source_box.right - readable.left, source_box.bottom - readable.top};
        stretch_into(copy, shifted, flip_x, flip_y, *target, box, visible);
    } else {
        stretch_into(*source, source_box, flip_x, flip_y, *target, box, visible);
    }
    report_change(*to, visible);
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    // Passing the same extents for both sides gives scale 1, and their signs cancel, so a negative
    // width or height never mirrors here.
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

}  // namespace platform
