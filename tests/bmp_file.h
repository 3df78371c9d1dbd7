// BMP files for the tests, made byte by byte: a 14-byte file header and a
// 40-byte information header whose fields a test may set to anything, then
// the pixels as given.
//
//   write_bmp("images/1.bmp", solid_bmp(2, 2, RGB(128, 128, 128)));
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace test_bmp {

struct BmpFile {
    int width = 2;
    int height = 2;
    int planes = 1;
    int bits = 24;
    int compression = 0;
    std::uint32_t offset = 54;
    std::vector<std::uint8_t> before_pixels;  // e.g. a colour table
    std::vector<std::uint8_t> pixels;         // rows bottom-up, each padded to 4 bytes
};

// 24-bit rows of width x height, bottom row first as the file stores them;
// colour(x, y) gives each pixel, y counted from the top row.
inline std::vector<std::uint8_t> pixel_rows(int width, int height,
                                            const std::function<platform::COLORREF(int x, int y)>& colour)
{
    const int stride = (width * 3 + 3) & ~3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height, 0);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const platform::COLORREF c = colour(x, height - 1 - row);
            std::uint8_t* p = rows.data() + static_cast<std::size_t>(row) * stride + x * 3;
            p[0] = platform::GetBValue(c);
            p[1] = platform::GetGValue(c);
            p[2] = platform::GetRValue(c);
        }
    }
    return rows;
}

// Rows whose every pixel is colour.
inline std::vector<std::uint8_t> solid_rows(int width, int height, platform::COLORREF colour)
{
    return pixel_rows(width, height, [colour](int, int) { return colour; });
}

// A 24-bit picture of width x height with the pixels colour(x, y) gives.
inline BmpFile picture(int width, int height, const std::function<platform::COLORREF(int x, int y)>& colour)
{
    BmpFile f;
    f.width = width;
    f.height = height;
    f.pixels = pixel_rows(width, height, colour);
    return f;
}

inline BmpFile solid_bmp(int width, int height, platform::COLORREF colour)
{
    return picture(width, height, [colour](int, int) { return colour; });
}

inline std::string bmp_bytes(const BmpFile& f)
{
    std::string out = "BM";
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(static_cast<std::uint32_t>(f.offset + f.pixels.size()), 4);
    put(0, 4);
    put(f.offset, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(f.width), 4);
    put(static_cast<std::uint32_t>(f.height), 4);
    put(static_cast<std::uint32_t>(f.planes), 2);
    put(static_cast<std::uint32_t>(f.bits), 2);
    put(static_cast<std::uint32_t>(f.compression), 4);
    put(static_cast<std::uint32_t>(f.pixels.size()), 4);
    for (int i = 0; i < 4; ++i) put(0, 4);  // resolution and colour counts: none
    out.append(f.before_pixels.begin(), f.before_pixels.end());
    out.append(f.pixels.begin(), f.pixels.end());
    return out;
}

inline void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void write_bmp(const std::string& path, const BmpFile& f) { write_file(path, bmp_bytes(f)); }

}  // namespace test_bmp
