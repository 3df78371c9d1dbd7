// Resampling for stretched copies: a two-tap bilinear path for enlarging and
// equal sizes, and a general weighted path for shrinking.

#include "platform/gdi/stretch.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/resample.h"

namespace platform::gdi {
namespace {

// The weighted sum of the source pixels under one output pixel.
Pixel weighted(const Surface& src, const Tap* ty0, const Tap* ty1, const Tap* tx0, const Tap* tx1)
{
    // Each axis's weights sum to 1024, so the products w sum to 1024 * 1024 = 1048576. A channel
    // therefore reaches at most 255 * 1048576 = 267386880, which fits 32 bits with the rounding
    // half added.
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

// Mixes two pixels, w/256 of b, two channels per multiplication, rounded.
inline Pixel mix(Pixel a, Pixel b, std::uint32_t w)
{
    // Red and blue share one word. Blue's sum is at most 255 * 256 + 128 = 65408, below 65536, so
    // it cannot carry into red, and red's top stays inside 32 bits. For example, channels 0 and
    // 255 with w = 64 give (16320 + 128) >> 8 = 64.
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = ((a & 0xFF00FF) * v + (b & 0xFF00FF) * w + 0x800080) >> 8;
    const std::uint32_t g = ((a & 0x00FF00) * v + (b & 0x00FF00) * w + 0x008000) >> 8;
    return (rb & 0xFF00FF) | (g & 0x00FF00);
}

// One output pixel's two source positions. A single tap is stored with second equal to first and
// weight 0, which stretch_bilinear takes as a plain copy.
struct Pair {
    int first;
    int second;
    std::uint32_t weight;  // share of second, out of 256
};

// The taps of an axis as pairs, or nothing when some output pixel has more than two.
std::optional<std::vector<Pair>> pairs_of(const AxisTaps& axis)
{
    std::vector<Pair> pairs;
    pairs.reserve(axis.first.size());
    for (std::size_t i = 0; i + 1 < axis.first.size(); ++i) {
        const Tap* t = axis.taps.data() + axis.first[i];
        // The difference of neighbouring offsets is the tap count. A second weight of 341 out of
        // 1024 becomes 341 * 256 / 1024 = 85; the division rounds down, so a weight below 4 turns
        // into a copy of the first pixel.
        const int count = axis.first[i + 1] - axis.first[i];
        if (count == 1)
            pairs.push_back({t[0].index, t[0].index, 0});
        else if (count == 2)
            pairs.push_back({t[0].index, t[1].index, static_cast<std::uint32_t>(t[1].weight * 256 / weight_one)});
        else
            return std::nullopt;
    }
    return pairs;
}

// Enlarging (or equal sizes): each source row is stretched across once, then
// output rows mix two of those.
void stretch_bilinear(const Surface& pixels, const std::vector<Pair>& px, const std::vector<Pair>& py,
                      Surface& target, const RECT& visible)
{
    const int columns = visible.right - visible.left;
    // Reading front() requires at least one visible row. The loop then finds the span of source
    // rows in use, so the buffer below covers that span and not the whole source.
    int lowest = py.front().first;
    int highest = lowest;
    for (const Pair& p : py) {
        lowest = std::min({lowest, p.first, p.second});
        highest = std::max({highest, p.first, p.second});
    }
    Surface across(columns, highest - lowest + 1);
    std::vector<bool> ready(static_cast<std::size_t>(across.height), false);
    // Stretches a source row on its first request and returns the stored result afterwards. Slots
    // go by source row number, so a vertically mirrored copy, which asks for rows in descending
    // order, works the same way.
    const auto row_across = [&](int source_row) {
        const int slot = source_row - lowest;
        Pixel* out = across.row(slot);
        if (!ready[slot]) {
            const Pixel* in = pixels.row(source_row);
            for (int c = 0; c < columns; ++c)
                out[c] = px[c].weight ? mix(in[px[c].first], in[px[c].second], px[c].weight) : in[px[c].first];
            ready[slot] = true;
        }
        return out;
    };
    for (int row = 0; row < visible.bottom - visible.top; ++row) {
        Pixel* out = target.row(visible.top + row) + visible.left;
        const Pair& p = py[row];
        const Pixel* a = row_across(p.first);
        if (!p.weight) {
            std::copy(a, a + columns, out);
            continue;
        }
        // The pointer a stays valid through this call, because across has its full size from the
        // start and filling another slot moves nothing.
        const Pixel* b = row_across(p.second);
        for (int c = 0; c < columns; ++c)
            out[c] = mix(a[c], b[c], p.weight);
    }
}

}  // namespace

// Builds the taps of both axes for the visible part, shifts them to surface positions, then picks
// the pair path or the general one. Both paths write the same visible rectangle of target.
void stretch_into(const Surface& source, const RECT& source_box, bool flip_x, bool flip_y, Surface& target,
                  const RECT& box, const RECT& visible)
{
    const int box_width = box.right - box.left;
    const int box_height = box.bottom - box.top;
    // Ranges count from the box's edge, not from the visible one, so clipping does not shift the
    // sampling. With box.left = -10 and visible.left = 0, the taps start at output pixel 10.
    AxisTaps tx = axis_taps(source_box.right - source_box.left, box_width, visible.left - box.left,
                            visible.right - box.left, flip_x);
    AxisTaps ty = axis_taps(source_box.bottom - source_box.top, box_height, visible.top - box.top,
                            visible.bottom - box.top, flip_y);
    // Box-relative source indices become surface indices, edge pixels repeating.
    for (Tap& t : tx.taps)
        t.index = std::clamp(static_cast<int>(source_box.left) + t.index, 0, source.width - 1);
    // The upper bound needs a source of at least one row; std::clamp does not allow a bound of -1.
    for (Tap& t : ty.taps)
        t.index = std::clamp(static_cast<int>(source_box.top) + t.index, 0, source.height - 1);

    const auto pairs_x = pairs_of(tx);
    // The tap count decides, not the direction of the stretch. Shrinking 3 pixels to 2 gives two
    // taps per output pixel, so it takes the pair path too. If either axis fails, both go the
    // general way.
    const auto pairs_y = pairs_x ? pairs_of(ty) : std::nullopt;
    if (pairs_x && pairs_y) {
        stretch_bilinear(source, *pairs_x, *pairs_y, target, visible);
        return;
    }
    // Here every output pixel sums its full block of taps. Shrinking 8 to 2 on both axes reads 4 *
    // 4 = 16 source pixels for each one written.
    const int columns = visible.right - visible.left;
    for (int row = 0; row < visible.bottom - visible.top; ++row) {
        Pixel* out = target.row(visible.top + row) + visible.left;
        const Tap* ty0 = ty.taps.data() + ty.first[row];
        const Tap* ty1 = ty.taps.data() + ty.first[row + 1];
        for (int c = 0; c < columns; ++c)
            out[c] = weighted(source, ty0, ty1, tx.taps.data() + tx.first[c], tx.taps.data() + tx.first[c + 1]);
    }
}

}  // namespace platform::gdi
