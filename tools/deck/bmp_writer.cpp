// Card pictures as 24-bit bitmap files: the two headers, then bottom-up rows
// of blue-green-red bytes padded to whole 4-byte words, from offset 54.
#include <cstdint>
#include <fstream>
#include <vector>

#include "tools/deck/picture_files.h"

namespace deck {

namespace {

// Builds the whole bitmap file in one byte vector, low byte first, and writes it in a single call.
// write_bmp works out the row and file sizes, appends the header fields through put16 and put32,
// then appends the pixels. A field's offset is set only by what was appended before it, so adding,
// dropping or reordering one shifts all that follows.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

bool write_bmp(const platform::gdi::Surface& picture, const std::string& path)
{
    constexpr std::uint32_t headers = 14 + 40;
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16, while a width of 4
    // needs 12 and stays at 12.
    const std::uint32_t row_bytes = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t pixel_bytes = row_bytes * static_cast<std::uint32_t>(picture.height);

    std::vector<std::uint8_t> out;
    out.reserve(headers + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headers + pixel_bytes);
    put32(out, 0);  // two reserved words
    put32(out, headers);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(picture.width));
    put32(out, static_cast<std::uint32_t>(picture.height));  // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, pixel_bytes);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);

    for (int y = picture.height - 1; y >= 0; --y) {
        const platform::gdi::Pixel* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            // The lowest byte of a pixel is its blue; the top byte is dropped.
            out.push_back(static_cast<std::uint8_t>(row[x] & 0xFF));
            out.push_back(static_cast<std::uint8_t>((row[x] >> 8) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((row[x] >> 16) & 0xFF));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(picture.width) * 3; pad < row_bytes; ++pad) out.push_back(0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers both.
    return static_cast<bool>(file.flush());
}

}  // namespace deck
