// Box filter: the supersampled drawing averaged down to the file's size.
#include "tools/deck/picture_files.h"

namespace deck {

using platform::gdi::Pixel;
using platform::gdi::Surface;

Surface downscale(const Surface& source, int factor)
{
    Surface result(source.width / factor, source.height / factor);
    const unsigned area = static_cast<unsigned>(factor * factor);
    for (int y = 0; y < result.height; ++y) {
        Pixel* out = result.row(y);
        for (int x = 0; x < result.width; ++x) {
            unsigned r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const Pixel* in = source.row(y * factor + sy) + x * factor;
                for (int sx = 0; sx < factor; ++sx) {
                    r += (in[sx] >> 16) & 0xFF;
                    g += (in[sx] >> 8) & 0xFF;
                    b += in[sx] & 0xFF;
                }
            }
            // Rounded to nearest, so a flat area keeps its exact colour.
            r = (r + area / 2) / area;
            g = (g + area / 2) / area;
            b = (b + area / 2) / area;
            out[x] = (r << 16) | (g << 8) | b;
        }
    }
    return result;
}

}  // namespace deck
