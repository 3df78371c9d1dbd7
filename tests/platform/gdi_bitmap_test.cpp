// 24-bit device-independent pixels into bitmaps: row order, padding, colours,
// refused headers and the dimensions GetObjectA reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

using namespace platform;

namespace {

// 3 x 2 pixels; each row is 9 bytes of blue, green, red plus 3 bytes of padding.
const std::vector<std::uint8_t> rows = {
    0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x09, 0x08, 0x07, 0xEE, 0xEE, 0xEE,  // first stored row
    0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0x12, 0x11, 0x10, 0xEE, 0xEE, 0xEE,  // second stored row
};

// Sets just the dimensions; the remaining header fields keep the values that BITMAPINFO's own
// initialisers give them. The colour test needs those to describe a readable 24-bit header, and
// the refusal test spoils them one at a time.
BITMAPINFO info_of(LONG width, LONG height)
{
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    return info;
}

TEST(CreateDIBitmap, BottomUpAndTopDownRowsGiveExactColours)
{
    // The sign of the height selects the row order while the stored bytes stay the same. With 2
    // the first stored row lands on surface row 1, the bottom one; with -2 it lands on row 0.
    for (const LONG height : {2, -2}) {
        const BITMAPINFO info = info_of(3, height);
        HBITMAP bitmap = CreateDIBitmap(nullptr, &info.bmiHeader, CBM_INIT, rows.data(), &info, DIB_RGB_COLORS);
        ASSERT_NE(bitmap, nullptr);
        const gdi::Surface* pixels = gdi::bitmap_surface(bitmap);
        ASSERT_NE(pixels, nullptr);
        const bool bottom_up = height > 0;
        const int first = bottom_up ? 1 : 0;  // surface row holding the first stored row
        // The stored bytes 03 02 01 are blue, green, red, and a surface pixel holds red in its
        // high byte, which gives 0x010203. Pixel 2 begins at byte 6, so 09 08 07 becomes 0x070809.
        EXPECT_EQ(pixels->at(0, first), 0x010203u) << height;
        EXPECT_EQ(pixels->at(2, first), 0x070809u) << height;
        // The second stored row begins at byte 12, not 9, because rows are padded to a multiple of
        // four bytes. A wrong stride would pull 0xEE into these colours.
        EXPECT_EQ(pixels->at(0, 1 - first), 0x0A0B0Cu) << height;
        EXPECT_EQ(pixels->at(2, 1 - first), 0x101112u) << height;

        BITMAP dimensions;
        EXPECT_EQ(GetObjectA(bitmap, sizeof dimensions, &dimensions), static_cast<int>(sizeof(BITMAP)));
        EXPECT_EQ(dimensions.bmWidth, 3);
        // The height is reported as 2 for the top-down header as well; the sign does not survive
        // into the bitmap.
        EXPECT_EQ(dimensions.bmHeight, 2);
        EXPECT_TRUE(DeleteObject(bitmap));
        // The handle stops resolving once deleted, so nothing is reported. The surface pointer
        // taken above must not be used from here on.
        EXPECT_EQ(GetObjectA(bitmap, sizeof dimensions, &dimensions), 0);
    }
}

TEST(CreateDIBitmap, RefusesHeadersItCannotRead)
{
    struct Case {
        const char* what;
        BITMAPINFO info;
        const void* bits;
    };
    // Starts from a valid 3 x 2 header and applies one change, so each refusal has a single cause.
    // The change has to take the header by reference, or it would alter a copy.
    auto with = [](auto change) {
        BITMAPINFO info = info_of(3, 2);
        change(info.bmiHeader);
        return info;
    };
    // The extreme values probe the arithmetic: a width of 1 << 30 needs over three billion bytes
    // per row, beyond a signed 32-bit integer, and INT32_MIN has no positive counterpart when the
    // height is negated. A biSize of 12 is smaller than the 40-byte BITMAPINFOHEADER.
    const Case cases[] = {
        {"32 bits per pixel", with([](BITMAPINFOHEADER& h) { h.biBitCount = 32; }), rows.data()},
        {"8 bits per pixel", with([](BITMAPINFOHEADER& h) { h.biBitCount = 8; }), rows.data()},
        {"run-length compressed", with([](BITMAPINFOHEADER& h) { h.biCompression = 1; }), rows.data()},
        {"zero width", with([](BITMAPINFOHEADER& h) { h.biWidth = 0; }), rows.data()},
        {"negative width", with([](BITMAPINFOHEADER& h) { h.biWidth = -3; }), rows.data()},
        {"zero height", with([](BITMAPINFOHEADER& h) { h.biHeight = 0; }), rows.data()},
        {"absurd size", with([](BITMAPINFOHEADER& h) { h.biWidth = 1 << 30; }), rows.data()},
        {"most negative height", with([](BITMAPINFOHEADER& h) { h.biHeight = INT32_MIN; }), rows.data()},
        {"short header", with([](BITMAPINFOHEADER& h) { h.biSize = 12; }), rows.data()},
        {"no pixels", info_of(3, 2), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreateDIBitmap(nullptr, &c.info.bmiHeader, CBM_INIT, c.bits, &c.info, DIB_RGB_COLORS), nullptr)
            << c.what;
    EXPECT_EQ(CreateDIBitmap(nullptr, nullptr, CBM_INIT, rows.data(), nullptr, DIB_RGB_COLORS), nullptr);
}

TEST(CreateCompatibleBitmap, IsBlackAndRefusesEmptySizes)
{
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 3);
    ASSERT_NE(bitmap, nullptr);
    // (3, 2) is the last pixel of a 4 x 3 bitmap, so this also shows that the surface reaches its
    // full size.
    EXPECT_EQ(gdi::bitmap_surface(bitmap)->at(3, 2), 0u);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 3), nullptr);
    // Unlike in a DIB header, a negative height has no top-down meaning here and is refused.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 3, -1), nullptr);
    EXPECT_EQ(GetObjectA(nullptr, sizeof(BITMAP), nullptr), 0);
    DeleteObject(bitmap);
}

}  // namespace
