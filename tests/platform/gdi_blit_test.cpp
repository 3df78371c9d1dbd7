// Copies between contexts: exact and mirrored copies for every sign of the
// extents, smooth enlarging, area-averaged shrinking, and safe failures.

#include <gtest/gtest.h>

#include "gdi_canvas.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

// Pure blue, while the picture's letters differ only in red, so untouched pixels cannot be
// mistaken for copied ones.
constexpr gdi::Pixel background = 0x0000FF;

// A memory context holding a 3 x 2 picture: a b c / d e f.
class Picture {
public:
    Picture() : m_dc(CreateCompatibleDC(nullptr)), m_bitmap(CreateCompatibleBitmap(nullptr, 3, 2))
    {
        SelectObject(m_dc, m_bitmap);
        // Pixel i sits at column i % 3 and row i / 3: i = 4 is 'e' at (1, 1) with red 0x50.
        for (int i = 0; i < 6; ++i)
            SetPixel(m_dc, i % 3, i / 3, RGB(0x10 * (i + 1), 0, 0));
    }
    ~Picture()
    {
        // The context goes first, so the bitmap is no longer selected into a live context when it
        // is deleted.
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    HDC dc() const { return m_dc; }
    // RGB() keeps red in the low byte, whereas a surface pixel keeps it in bits 16 to 23, hence
    // the shift: 'a' is 0x100000 and 'f' is 0x600000.
    static gdi::Pixel letter(char c) { return static_cast<gdi::Pixel>(0x10 * (c - 'a' + 1)) << 16; }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
};

// The 5 x 4 canvas as letters of the picture, '.' for untouched pixels.
std::string letters(const Canvas& canvas)
{
    std::string out;
    for (int y = 0; y < canvas.surface.height; ++y) {
        if (y)
            out += '|';
        for (int x = 0; x < canvas.surface.width; ++x) {
            // A colour that is neither the background nor an exact letter stays '?', so any
            // blending in a copy meant to be exact makes the comparison fail.
            char shown = canvas.at(x, y) == background ? '.' : '?';
            for (char c = 'a'; c <= 'f'; ++c)
                if (canvas.at(x, y) == Picture::letter(c))
                    shown = c;
            out += shown;
        }
    }
    return out;
}

struct SignCase {
    const char* name;
    int x, y, width, height;
    const char* expected;
};

class StretchBltSigns : public ::testing::TestWithParam<SignCase> {};

TEST_P(StretchBltSigns, MirrorsWithTheBoxReachingBackFromTheOrigin)
{
    const Picture picture;
    Canvas canvas(5, 4, background);
    const SignCase& c = GetParam();
    EXPECT_TRUE(StretchBlt(canvas.dc, c.x, c.y, c.width, c.height, picture.dc(), 0, 0, 3, 2, SRCCOPY));
    EXPECT_EQ(letters(canvas), c.expected);
}

// With a negative extent the origin pixel itself belongs to the box: x = 3 and width -3 cover
// columns 3, 2, 1, and 'a' lands on column 3. In partly_outside, 'a' falls on column -1 and the
// second row on y = 4, so just "bc" remains, and the call still succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, StretchBltSigns,
                         ::testing::Values(SignCase{"upright", 1, 1, 3, 2, ".....|.abc.|.def.|....."},
                                           SignCase{"mirrored_left_right", 3, 1, -3, 2, ".....|.cba.|.fed.|....."},
                                           SignCase{"mirrored_top_bottom", 1, 2, 3, -2, ".....|.def.|.abc.|....."},
                                           SignCase{"half_turn", 3, 2, -3, -2, ".....|.fed.|.cba.|....."},
                                           SignCase{"partly_outside", -1, 3, 3, 2, ".....|.....|.....|bc..."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StretchBlt, NegativeSourceExtentsMirrorToo)
{
    const Picture picture;
    Canvas canvas(5, 4, background);
    // Reading starts at (2, 1), which is 'f', and runs left and up, so the result equals the half
    // turn made with negative target extents.
    StretchBlt(canvas.dc, 1, 1, 3, 2, picture.dc(), 2, 1, -3, -2, SRCCOPY);
    EXPECT_EQ(letters(canvas), ".....|.fed.|.cba.|.....");
}

TEST(StretchBlt, EnlargingBlendsNeighboursAndKeepsCorners)
{
    // Two columns, black and white, enlarged 1.5 times to three.
    Canvas source(2, 1, 0);
    SetPixel(source.dc, 1, 0, RGB(255, 255, 255));
    // The middle target pixel has its centre at 1.5 * 2/3 = 1.0 in the source, midway between the
    // two source centres at 0.5 and 1.5, so it is an equal mix. The outer pixels map beyond those
    // centres and keep the plain end colours.
    Canvas canvas(3, 1, background);
    StretchBlt(canvas.dc, 0, 0, 3, 1, source.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(canvas.at(0, 0), 0x000000u);
    EXPECT_EQ(canvas.at(2, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.at(1, 0), 0x808080u);  // halfway: neither a copy of the left nor the right pixel
}

TEST(StretchBlt, ShrinkingAveragesTheCoveredArea)
{
    Canvas source(4, 2, 0);
    RECT right_half{2, 0, 4, 2};
    FillRect(source.dc, &right_half, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPixel(source.dc, 0, 0, RGB(200, 100, 40));
    Canvas canvas(2, 1, background);
    StretchBlt(canvas.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 2, SRCCOPY);
    // Each target pixel covers a 2 x 2 block of the source: 200/4 = 50 (0x32), 100/4 = 25 (0x19)
    // and 40/4 = 10 (0x0A).
    EXPECT_EQ(canvas.at(0, 0), 0x32190Au);  // (200,100,40) averaged with three black pixels
    EXPECT_EQ(canvas.at(1, 0), 0xFFFFFFu);
}

TEST(StretchBlt, CardSizeEnlargementKeepsSolidColoursExact)
{
    // A 70 x 129 card shown 1.5 times larger: a flat picture stays flat, edges included.
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP card = CreateCompatibleBitmap(nullptr, 70, 129);
    SelectObject(memory, card);
    RECT all{0, 0, 70, 129};
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(memory, &all, green);
    Canvas canvas(110, 200, background);
    // 70 * 1.5 is 105 and 129 * 1.5 is 193.5, rounded up to 194, so the vertical scale is not
    // exactly 1.5.
    StretchBlt(canvas.dc, 0, 0, 105, 194, memory, 0, 0, 70, 129, SRCCOPY);
    // The mask begins with row 0, so the first '.' at index 105 means that columns 0 to 104 are
    // all exact green.
    EXPECT_EQ(canvas.mask(0x00A000).find('.', 0), 105u);
    EXPECT_EQ(canvas.at(104, 193), 0x00A000u);
    EXPECT_EQ(canvas.at(105, 193), background);
    EXPECT_EQ(canvas.at(104, 194), background);
    DeleteDC(memory);
    DeleteObject(card);
    DeleteObject(green);
}

TEST(StretchBlt, RepeatedCopiesShowChangesToThePicture)
{
    const Picture picture;
    Canvas canvas(5, 4, background);
    StretchBlt(canvas.dc, 0, 0, 5, 4, picture.dc(), 0, 0, 3, 2, SRCCOPY);
    SetPixel(picture.dc(), 0, 0, RGB(1, 2, 3));
    // Repeats the first call with identical arguments; a scaled picture remembered from that call
    // without noticing the SetPixel would show the old corner.
    StretchBlt(canvas.dc, 0, 0, 5, 4, picture.dc(), 0, 0, 3, 2, SRCCOPY);
    EXPECT_EQ(canvas.at(0, 0), 0x010203u);
}

TEST(StretchBlt, DrawsNothingWithoutAPicture)
{
    Canvas canvas(4, 4, background);
    HDC empty = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(empty, nullptr), nullptr);  // a NULL bitmap cannot be selected
    EXPECT_FALSE(StretchBlt(canvas.dc, 0, 0, 4, 4, empty, 0, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(canvas.dc, 0, 0, 4, 4, nullptr, 0, 0, 1, 1, SRCCOPY));
    DeleteDC(empty);
    // The handle is used after DeleteDC on purpose: a deleted context must be refused like a null
    // one, with the canvas left as it was.
    EXPECT_FALSE(StretchBlt(canvas.dc, 0, 0, 4, 4, empty, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(canvas.mask(background), "####|####|####|####");
}

TEST(BitBlt, CopiesOverlappingAreasOfOneSurfaceAsTheyWere)
{
    Canvas canvas(5, 1, background);
    for (int x = 0; x < 3; ++x)
        SetPixel(canvas.dc, x, 0, RGB(0x10 * (x + 1), 0, 0));
    // Source columns 0 to 2 overlap target columns 1 to 3. Copying in place from left to right
    // would read pixels already overwritten and spread 0x10 over all three.
    EXPECT_TRUE(BitBlt(canvas.dc, 1, 0, 3, 1, canvas.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.at(1, 0), 0x100000u);
    EXPECT_EQ(canvas.at(2, 0), 0x200000u);
    EXPECT_EQ(canvas.at(3, 0), 0x300000u);
}

}  // namespace
