// The report's background and logo as GIF files, through giflib. A GIF holds
// at most 256 colours: the most frequent colours of the picture are kept and
// every other pixel takes the nearest of them.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <gif_lib.h>

#include "tools/deck/picture_files.h"

namespace deck {

namespace {

using platform::gdi::Pixel;

// Writes a picture as an indexed GIF in three steps: choose_palette ranks the colours, write_gif
// copies them into a giflib colour map, and each row is then turned into palette indices and
// written. The top byte of a pixel is masked off throughout, so it cannot make two equal colours
// differ. Closeness is a weighted sum of squares, left without a root because it is only compared:
// a difference of 10 costs 400 in green but 200 in blue.
int distance(Pixel a, Pixel b)
{
    const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::vector<Pixel> choose_palette(const platform::gdi::Surface& picture)
{
    std::unordered_map<Pixel, unsigned> counts;
    for (Pixel p : picture.pixels) ++counts[p & 0xFFFFFF];
    std::vector<std::pair<Pixel, unsigned>> ranked(counts.begin(), counts.end());
    // Equal counts fall back to the colour value, so the palette does not depend on the hash map's
    // order.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<Pixel> palette;
    for (std::size_t i = 0; i < ranked.size() && i < 256; ++i) palette.push_back(ranked[i].first);
    return palette;
}

}  // namespace

bool write_gif(const platform::gdi::Surface& picture, const std::string& path)
{
    const std::vector<Pixel> palette = choose_palette(picture);
    // giflib wants a power of two number of colour map entries.
    int map_size = 2;
    while (map_size < static_cast<int>(palette.size())) map_size *= 2;
    ColorMapObject* map = GifMakeMapObject(map_size, nullptr);
    if (map == nullptr) return false;
    // Entries past the palette are padded with black: 5 colours give a map of 8 with 3 unused.
    for (int i = 0; i < map_size; ++i) {
        const Pixel p = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
        map->Colors[i] = GifColorType{static_cast<GifByteType>((p >> 16) & 0xFF),
                                      static_cast<GifByteType>((p >> 8) & 0xFF), static_cast<GifByteType>(p & 0xFF)};
    }

    // Starts with the exact palette colours and then remembers each answer of nearest, so a colour
    // outside the palette is searched for once. Ties keep the lower index, the more frequent
    // colour.
    std::unordered_map<Pixel, GifByteType> index_of;
    for (std::size_t i = 0; i < palette.size(); ++i) index_of[palette[i]] = static_cast<GifByteType>(i);
    auto nearest = [&](Pixel p) {
        auto found = index_of.find(p);
        if (found != index_of.end()) return found->second;
        std::size_t best = 0;
        for (std::size_t i = 1; i < palette.size(); ++i)
            if (distance(p, palette[i]) < distance(p, palette[best])) best = i;
        index_of[p] = static_cast<GifByteType>(best);
        return static_cast<GifByteType>(best);
    };

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return false;
    }
    // giflib takes its own copy of the colour map, so ours is freed separately on both paths. The
    // image has no local map and uses this one.
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifByteType> line(static_cast<std::size_t>(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        const Pixel* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) line[static_cast<std::size_t>(x)] = nearest(row[x] & 0xFFFFFF);
        ok = EGifPutLine(gif, line.data(), picture.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The close comes first in the condition so that it runs even after a failed write.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace deck
