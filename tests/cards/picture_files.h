// Test support for card pictures: BMP files made byte by byte, and a plain
// window to draw on as the current window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace cards_test {

// The fields of a BMP file's two headers; pixels follow at `offset` unless
// the bytes are given whole.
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

// Rows of one colour each, bottom row first, as a 24-bit picture stores them.
std::vector<std::uint8_t> solid_rows(int width, int height, platform::COLORREF colour);
std::string bmp_bytes(const BmpFile& file);
void write_file(const std::string& path, const std::string& bytes);
// A picture of width x height whose every pixel is colour.
void write_solid_picture(const std::string& path, int width, int height, platform::COLORREF colour);

// A visible top-level window at the screen's top left made the current
// window, so that drawing calls land on its client area.
platform::HWND make_current_window(int width, int height);

}  // namespace cards_test
