// Stretch weights: bilinear when enlarging, area averaging when shrinking.

#include "platform/gdi/resample.h"

#include <algorithm>

namespace platform::gdi {
namespace {

std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void add_bilinear(AxisTaps& out, std::int64_t source, std::int64_t size, std::int64_t i)
{
    // Centre of output pixel i in source pixels, minus one half: ((2i+1)·source − size) / (2·size).
    const std::int64_t num = (2 * i + 1) * source - size;
    const std::int64_t den = 2 * size;
    const std::int64_t k = floor_div(num, den);
    const std::int64_t rem = num - k * den;
    const int upper = static_cast<int>((rem * weight_one + den / 2) / den);
    const auto clamp = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, source - 1)); };
    if (upper < weight_one)
        out.taps.push_back({clamp(k), weight_one - upper});
    if (upper > 0)
        out.taps.push_back({clamp(k + 1), upper});
}

void add_box(AxisTaps& out, std::int64_t source, std::int64_t size, std::int64_t i)
{
    // In units of 1/size source pixels, output pixel i covers [i·source, (i+1)·source)
    // and source pixel k covers [k·size, (k+1)·size).
    const std::int64_t begin = i * source;
    const std::int64_t end = begin + source;
    const std::size_t start = out.taps.size();
    int given = 0;
    for (std::int64_t k = begin / size; k * size < end; ++k) {
        const std::int64_t overlap = std::min(end, (k + 1) * size) - std::max(begin, k * size);
        const int weight = static_cast<int>(overlap * weight_one / source);
        out.taps.push_back({static_cast<int>(k), weight});
        given += weight;
    }
    // Rounding leftovers go to the largest tap so the weights sum to one exactly.
    auto largest = std::max_element(out.taps.begin() + static_cast<std::ptrdiff_t>(start), out.taps.end(),
                                    [](const Tap& a, const Tap& b) { return a.weight < b.weight; });
    largest->weight += weight_one - given;
}

}  // namespace

AxisTaps axis_taps(int source_size, int out_size, int out_begin, int out_end, bool mirrored)
{
    AxisTaps out;
    out.first.reserve(static_cast<std::size_t>(out_end - out_begin) + 1);
    for (int o = out_begin; o < out_end; ++o) {
        out.first.push_back(static_cast<int>(out.taps.size()));
        const int i = mirrored ? out_size - 1 - o : o;
        if (out_size >= source_size)
            add_bilinear(out, source_size, out_size, i);
        else
            add_box(out, source_size, out_size, i);
    }
    out.first.push_back(static_cast<int>(out.taps.size()));
    return out;
}

}  // namespace platform::gdi
