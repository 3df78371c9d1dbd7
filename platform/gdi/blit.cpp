// Copies between contexts: plain (BitBlt) and stretched or mirrored (StretchBlt).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/resample.h"

namespace platform {

using namespace platform::gdi;

namespace {

// A box given by an origin and signed extents: a negative extent reaches
// left of (or above) the origin and includes the origin pixel.
struct Span {
    int begin;
    int size;
};

Span span_of(int origin, int extent) { return extent < 0 ? Span{origin + extent + 1, -extent} : Span{origin, extent}; }

// Copies a box of a surface, so a copy within one surface reads what was there before it.
Surface copy_box(const Surface& s, const RECT& box)
{
    Surface out(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < out.height; ++y)
        std::copy(s.row(box.top + y) + box.left, s.row(box.top + y) + box.right, out.row(y));
    return out;
}

// The weighted sum of the source pixels under one output pixel.
Pixel weighted(const Surface& src, const Tap* ty0, const Tap* ty1, const Tap* tx0, const Tap* tx1)
{
    std::uint32_t r = 0, g = 0, b = 0;
    for (const Tap* ty = ty0; ty != ty1; ++ty) {
        const Pixel* row = src.row(ty->index);
        for (const Tap* tx = tx0; tx != tx1; ++tx) {
            const Pixel p = row[tx->index];
            const std::uint32_t w = static_cast<std::uint32_t>(ty->weight * tx->weight);
            r += ((p >> 16) & 0xFF) * w;
            g += ((p >> 8) & 0xFF) * w;
            b += (p & 0xFF) * w;
        }
    }
    constexpr std::uint32_t one = weight_one * weight_one;
    return (((r + one / 2) / one) << 16) | (((g + one / 2) / one) << 8) | ((b + one / 2) / one);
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

    const bool flip_x = (width < 0) != (srcWidth < 0);
    const bool flip_y = (height < 0) != (srcHeight < 0);
    const Span dx = span_of(to->sx(x), width);
    const Span dy = span_of(to->sy(y), height);
    const Span sx = span_of(from->sx(srcX), srcWidth);
    const Span sy = span_of(from->sy(srcY), srcHeight);

    const RECT visible = intersect(RECT{dx.begin, dy.begin, dx.begin + dx.size, dy.begin + dy.size}, to->clip());
    if (is_empty(visible))
        return TRUE;

    // Source pixels outside the source surface repeat its edge pixels. The part
    // of the source that is read is copied first when both sides share pixels.
    const RECT readable{std::clamp(sx.begin, 0, source->width - 1), std::clamp(sy.begin, 0, source->height - 1),
                        std::clamp(sx.begin + sx.size, 1, source->width),
                        std::clamp(sy.begin + sy.size, 1, source->height)};
    std::optional<Surface> copy;
    if (source == target)
        copy = copy_box(*source, readable);
    const Surface& pixels = copy ? *copy : *source;
    const int base_x = copy ? readable.left : 0;
    const int base_y = copy ? readable.top : 0;

    AxisTaps tx = axis_taps(sx.size, dx.size, visible.left - dx.begin, visible.right - dx.begin, flip_x);
    AxisTaps ty = axis_taps(sy.size, dy.size, visible.top - dy.begin, visible.bottom - dy.begin, flip_y);
    // Turn box-relative source indices into clamped indices of the pixels read.
    for (Tap& t : tx.taps)
        t.index = std::clamp(sx.begin + t.index, readable.left, readable.right - 1) - base_x;
    for (Tap& t : ty.taps)
        t.index = std::clamp(sy.begin + t.index, readable.top, readable.bottom - 1) - base_y;

    const int columns = visible.right - visible.left;
    for (int row = 0; row < visible.bottom - visible.top; ++row) {
        Pixel* out = target->row(visible.top + row) + visible.left;
        const Tap* ty0 = ty.taps.data() + ty.first[row];
        const Tap* ty1 = ty.taps.data() + ty.first[row + 1];
        if (ty1 - ty0 == 1 && tx.taps.size() == static_cast<std::size_t>(columns)) {
            // One source pixel per output pixel: a straight (possibly mirrored) copy.
            const Pixel* in = pixels.row(ty0->index);
            for (int c = 0; c < columns; ++c)
                out[c] = in[tx.taps[c].index];
            continue;
        }
        for (int c = 0; c < columns; ++c)
            out[c] = weighted(pixels, ty0, ty1, tx.taps.data() + tx.first[c], tx.taps.data() + tx.first[c + 1]);
    }
    report_change(*to, visible);
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

}  // namespace platform
