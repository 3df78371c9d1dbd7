// Laying out a reading: upright, reversed and sideways cards by pixels, hit
// areas from the picture files' size, and pictures that are missing or replaced.
#include <gtest/gtest.h>

#include <filesystem>

#include "bmp_file.h"
#include "cards/card_pictures.h"
#include "drawing_window.h"
#include "platform/api.h"
#include "program_world.h"
#include "runner/dialog_runner.h"
#include "settings/settings_file.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace cards_test;
using namespace test_bmp;

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

COLORREF window_pixel(int x, int y)
{
    const HDC dc = GetDC(hWnd_sim_dialog);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hWnd_sim_dialog, dc);
    return colour;
}

// Card pictures of 4 x 6 pixels: blue on top, red below.
void write_two_colour_picture(const std::string& path)
{
    write_bmp(path, picture(4, 6, [](int, int y) { return y < 3 ? Blue : Red; }));
}

struct Position {
    int x, y, sideways, reversed, card;
};

void lay_out(std::initializer_list<Position> positions)
{
    NumCards = static_cast<int>(positions.size());
    int i = 0;
    for (const Position& p : positions) {
        CardRect[i] = {p.x, p.y, 0, 0};
        horizontal[i] = p.sideways;
        usd[i] = p.reversed;
        CardNumber[i] = p.card;
        ++i;
    }
    for (; i < MAX_POSITIONS; ++i) {
        CardRect[i] = {5 * i, 0, 0, 0};
        horizontal[i] = i % 2;
    }
}

}  // namespace

TEST(ReadingLayout, UprightReversedAndSidewaysCardsInIncreasingOrder)
{
    ProgramWorld h;
    make_current_window(600, 400);
    std::filesystem::create_directory("images");
    std::snprintf(CardDir, sizeof CardDir, "images/");
    write_two_colour_picture("images/5.bmp");
    lay_out({{10, 10, 0, 0, 5}, {100, 10, 0, 1, 5}, {200, 10, 1, 1, 5}, {200, 200, 1, 0, 5}, {230, 20, 0, 0, 5}});
    DrawCards();

    // Upright: blue on top, the box 70 x 129.
    EXPECT_EQ(window_pixel(10, 10), Blue);
    EXPECT_EQ(window_pixel(79, 138), Red);
    // Reversed: turned half a circle in the same box.
    EXPECT_EQ(window_pixel(100, 10), Red);
    EXPECT_EQ(window_pixel(169, 138), Blue);
    // Sideways, reversed or not: squeezed into 129 x 70, never turned.
    for (const int y : {10, 200}) {
        EXPECT_EQ(window_pixel(200, y), Blue) << y;
        EXPECT_EQ(window_pixel(200, y + 69), Red) << y;
        EXPECT_NE(window_pixel(200, y + 70), Red) << y;
    }
    // Position 4 is drawn after the sideways position 2 and covers it: at
    // (240, 70) the sideways card's red half lies under position 4's blue half.
    EXPECT_EQ(window_pixel(240, 70), Blue);

    // Hit areas of all 15 positions follow the picture file: 4 x 6, or 6 x 4 sideways.
    for (int i = 0; i < MAX_POSITIONS; ++i) {
        EXPECT_EQ(CardRect[i].right - CardRect[i].left, horizontal[i] ? 6 : 4) << i;
        EXPECT_EQ(CardRect[i].bottom - CardRect[i].top, horizontal[i] ? 4 : 6) << i;
    }
}

TEST(ReadingLayout, MissingPicturesDrawNothingAndReplacedOnesAreReleased)
{
    ProgramWorld h;
    make_current_window(600, 400);
    std::filesystem::create_directory("images");
    std::snprintf(CardDir, sizeof CardDir, "images/");
    write_two_colour_picture("images/5.bmp");
    lay_out({{10, 10, 0, 0, 5}, {100, 10, 0, 0, 5}});
    DrawCards();
    const HBITMAP first = BitmapHandle[1];
    ASSERT_NE(first, nullptr);

    // A new reading without pictures for its cards: the old ones go, nothing is
    // drawn over the old picture, and position 0's hit area is the card size.
    InvalidateRect(hWnd_sim_dialog, nullptr, TRUE);
    const COLORREF face = window_pixel(10, 10);
    lay_out({{10, 10, 0, 0, 40}, {100, 10, 1, 0, 41}});
    DrawCards();
    BITMAP size;
    EXPECT_EQ(GetObjectA(first, sizeof size, &size), 0);
    EXPECT_EQ(BitmapHandle[0], nullptr);
    EXPECT_EQ(window_pixel(10, 10), face);
    EXPECT_EQ(window_pixel(100, 10), face);
    EXPECT_EQ(CardRect[0].right, 10 + StretchCardWidth);
    EXPECT_EQ(CardRect[0].bottom, 10 + StretchCardLength);
    EXPECT_EQ(CardRect[1].right, 100 + StretchCardLength);

    ReleaseCardPictures();
    for (HBITMAP bitmap : BitmapHandle) EXPECT_EQ(bitmap, nullptr);
}
