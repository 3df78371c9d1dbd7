// Source pixels and weights for each pixel of a stretched copy, along one axis.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gdi {

// Weights of one axis sum to weight_one.
constexpr int weight_one = 1024;

struct Tap {
    int index;  // source pixel, relative to the source box
    int weight;
};

struct AxisTaps {
    std::vector<int> first;  // first[i]..first[i+1] are the taps of output pixel i
    std::vector<Tap> taps;
};

// Taps for output pixels out_begin..out_end-1 of a source of source_size
// pixels stretched to out_size pixels. Enlarging samples bilinearly at pixel
// centres (smooth, no blocky pixels on 1.5x card pictures); shrinking averages
// the covered area (a box filter, so thin lines do not vanish or shimmer);
// equal sizes copy exactly.
AxisTaps axis_taps(int source_size, int out_size, int out_begin, int out_end, bool mirrored);

}  // namespace platform::gdi
