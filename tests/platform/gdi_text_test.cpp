// Text output: transparent and opaque backgrounds, clipping, measuring, and
// finding faces with clean fall-backs.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gdi_canvas.h"
#include "platform/gdi/font_catalog.h"
#include "platform/gdi/font_face.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

constexpr gdi::Pixel blue = 0x0000FF;
constexpr gdi::Pixel white = 0xFFFFFF;

// White glyphs blended over blue keep equal red and green and never lose blue,
// so any pixel the text touched is recognisable.
bool touched_by_white_text(gdi::Pixel p) { return p != blue && ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == 0xFF; }

int count_touched(const Canvas& canvas, RECT area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += touched_by_white_text(canvas.at(x, y)) ? 1 : 0;
    return n;
}

TEST(TextOut, TransparentClippedTextDrawsOnlyGlyphPixelsInsideTheClip)
{
    Canvas canvas(120, 30, blue);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    HRGN clip = CreateRectRgn(10, 0, 40, 30);
    SelectClipRgn(canvas.dc, clip);
    EXPECT_TRUE(TextOutA(canvas.dc, 2, 4, "HHHHHHHHHHHH", 12));
    DeleteObject(clip);

    EXPECT_GT(count_touched(canvas, RECT{10, 0, 40, 30}), 20);
    EXPECT_EQ(count_touched(canvas, RECT{0, 0, 10, 30}), 0);
    EXPECT_EQ(count_touched(canvas, RECT{40, 0, 120, 30}), 0);
    // Transparent: the cell around the glyphs keeps its colour (the cell's top row lies above any capital).
    EXPECT_EQ(canvas.at(20, 4), blue);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_TRUE(canvas.at(x, y) == blue || touched_by_white_text(canvas.at(x, y))) << x << "," << y;
}

TEST(TextOut, OpaqueModeFillsTheCellWithTheBackgroundColour)
{
    Canvas canvas(80, 30, blue);
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc, "Ab", 2, &size));
    ASSERT_GT(size.cx, 0);
    TextOutA(canvas.dc, 3, 2, "Ab", 2);  // default: black on opaque white
    EXPECT_EQ(canvas.at(3, 2), white);
    EXPECT_EQ(canvas.at(3 + size.cx - 1, 2 + size.cy - 1), white);
    EXPECT_EQ(canvas.at(3 + size.cx, 2), blue);
    EXPECT_EQ(canvas.at(3, 2 + size.cy), blue);
    EXPECT_EQ(canvas.mask(0x000000).find('#') != std::string::npos, true);
}

TEST(ExtTextOut, ClippedOptionLimitsTextToTheRectangle)
{
    Canvas canvas(120, 30, blue);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    const RECT box{0, 0, 25, 12};
    EXPECT_TRUE(ExtTextOutA(canvas.dc, 2, 2, ETO_CLIPPED, &box, "WWWWWW", 6, nullptr));
    EXPECT_GT(count_touched(canvas, box), 10);
    EXPECT_EQ(count_touched(canvas, RECT{25, 0, 120, 30}), 0);
    EXPECT_EQ(count_touched(canvas, RECT{0, 12, 25, 30}), 0);
}

TEST(Fonts, RequestedFacesMeasureLikeTheirDialogBaseUnits)
{
    struct Case {
        const char* family;
        int points;
        int width, height;  // the base units dialogs are laid out with
    };
    const Case cases[] = {{"MS Sans Serif", 8, 6, 13}, {"Nosferatu", 12, 9, 20}, {"Nosferatu", 10, 7, 16}};
    for (const Case& c : cases) {
        const gdi::FontFace* face = gdi::find_font({c.family, -(c.points * 96 + 36) / 72, FW_NORMAL, false});
        ASSERT_NE(face, nullptr) << c.family;
        EXPECT_NEAR(face->average_width(), c.width, 1) << c.family << " " << c.points;
        EXPECT_NEAR(face->height(), c.height, 1) << c.family << " " << c.points;
    }
    ASSERT_NE(gdi::system_font(), nullptr);
    EXPECT_EQ(gdi::system_font()->height(), 16);
}

TEST(Fonts, AMissingFaceFallsBackToAReadableOne)
{
    Canvas canvas(10, 10);
    SIZE fallback{}, sans{};
    HFONT missing = create_point_font("No Such Face At All", 10);
    HFONT liberation = create_point_font("Liberation Sans", 10);
    ASSERT_NE(missing, nullptr);
    SelectObject(canvas.dc, missing);
    GetTextExtentPoint32A(canvas.dc, "Fallback", 8, &fallback);
    SelectObject(canvas.dc, liberation);
    GetTextExtentPoint32A(canvas.dc, "Fallback", 8, &sans);
    EXPECT_GT(fallback.cx, 0);
    EXPECT_EQ(fallback.cx, sans.cx);
    EXPECT_EQ(fallback.cy, sans.cy);
}

TEST(Fonts, BytesAboveAsciiAreWesternCharacters)
{
    EXPECT_EQ(gdi::code_point(0xE9), U'\u00E9');  // é
    EXPECT_EQ(gdi::code_point(0x80), U'\u20AC');  // euro sign
    EXPECT_EQ(gdi::code_point(0x93), U'\u201C');  // left double quotation mark
    EXPECT_EQ(gdi::code_point(0x81), U'\u0081');  // unassigned: kept
}

TEST(Text, DeadContextsAndBadLengthsFail)
{
    SIZE size{5, 5};
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "x", 1));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "x", 1, &size));
    Canvas canvas(4, 4);
    EXPECT_FALSE(TextOutA(canvas.dc, 0, 0, "x", -1));
    EXPECT_FALSE(TextOutA(canvas.dc, 0, 0, nullptr, 3));
    EXPECT_TRUE(TextOutA(canvas.dc, 0, 0, "", 0));
}

}  // namespace

namespace {

// Points fontconfig at an empty configuration, so no face at all can be
// found, and exits with 0 when text drew nothing and measured zero.
[[noreturn]] void draw_without_fonts()
{
    const std::string empty = ::testing::TempDir() + "gdi_no_fonts.conf";
    std::FILE* conf = std::fopen(empty.c_str(), "w");
    std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", conf);
    std::fclose(conf);
    setenv("FONTCONFIG_FILE", empty.c_str(), 1);
    Canvas canvas(40, 20, blue);
    SIZE size{1, 1};
    RECT r{0, 0, 40, 20};
    const bool drew = TextOutA(canvas.dc, 0, 0, "Text", 4);
    const bool measured = GetTextExtentPoint32A(canvas.dc, "Text", 4, &size);
    const int height = DrawTextA(canvas.dc, "Text", 4, &r, 0);
    const bool untouched = canvas.mask(blue).find('.') == std::string::npos;
    std::exit(drew && measured && size.cx == 0 && size.cy == 0 && height == 0 && untouched ? 0 : 1);
}

// Runs in a fresh process, so the font search starts anew.
TEST(FontsDeathTest, WithoutAnyFontTextDrawsNothingAndMeasuresZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(draw_without_fonts(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
