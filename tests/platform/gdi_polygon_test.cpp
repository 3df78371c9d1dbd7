// Polygons by both fill rules, outlines with vertices included, and lines.

#include <gtest/gtest.h>

#include "gdi_canvas.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

// Checks polygons, lines and single pixels by drawing on small canvases and reading them back, one
// pixel at a time or as a text picture. In a picture '#' marks a pixel of the requested colour and
// '|' separates rows. Where a test selects nothing, it relies on the default black pen and white
// brush and on a canvas that starts out blue.
constexpr gdi::Pixel white = 0xFFFFFF;
constexpr gdi::Pixel black = 0x000000;
constexpr gdi::Pixel blue = 0x0000FF;

// The five-pointed star of the progress bar, drawn point to point.
constexpr POINT star[5] = {{20, 1}, {30, 20}, {10, 10}, {30, 10}, {10, 20}};

TEST(Polygon, StarCentreIsFilledOnlyByTheWindingRule)
{
    for (const int mode : {ALTERNATE, WINDING}) {
        Canvas canvas(40, 24);
        SetPolyFillMode(canvas.dc, mode);
        ASSERT_TRUE(Polygon(canvas.dc, star, 5));
        const bool winding = mode == WINDING;
        // To the right of the centre, at about y 13.5, two edges are crossed near x 23 and x 26.6,
        // both running downwards. The count is 2: non-zero, so WINDING fills, but even, so
        // ALTERNATE leaves a hole.
        EXPECT_EQ(canvas.at(20, 13), winding ? white : blue) << "centre, mode " << mode;
        // The points are filled with either rule.
        EXPECT_EQ(canvas.at(20, 6), white) << "top point, mode " << mode;
        EXPECT_EQ(canvas.at(14, 17), white) << "lower left point, mode " << mode;
        // Every vertex carries the pen.
        for (const POINT& p : star)
            EXPECT_EQ(canvas.at(p.x, p.y), black) << p.x << "," << p.y;
        EXPECT_EQ(canvas.at(5, 5), blue);
    }
}

TEST(Polygon, FillSamplesPixelCentres)
{
    Canvas canvas(8, 7);
    SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    const POINT square[4] = {{2, 1}, {6, 1}, {6, 5}, {2, 5}};
    Polygon(canvas.dc, square, 4);
    // Pixel centres 2.5 to 5.5 lie between the edges at 2 and 6, so four columns are filled, and
    // likewise four rows.
    EXPECT_EQ(canvas.mask(white), "........|..####..|..####..|..####..|..####..|........|........");

    Canvas outlined(8, 7);
    SelectObject(outlined.dc, GetStockObject(NULL_BRUSH));
    Polygon(outlined.dc, square, 4);
    // The pen draws on the vertices themselves, so the same square covers columns 2 to 6, five
    // pixels instead of four.
    EXPECT_EQ(outlined.mask(black), "........|..#####.|..#...#.|..#...#.|..#...#.|..#####.|........");
}

TEST(Polygon, RefusesFewerThanTwoPointsAndDeadContexts)
{
    Canvas canvas(4, 4);
    EXPECT_FALSE(Polygon(canvas.dc, star, 1));
    EXPECT_FALSE(Polygon(canvas.dc, nullptr, 5));
    EXPECT_FALSE(Polygon(nullptr, star, 5));
    EXPECT_EQ(canvas.mask(blue), "####|####|####|####");
}

TEST(LineTo, DrawsFromTheCurrentPositionLeavingOutTheEndPoint)
{
    Canvas canvas(6, 4);
    POINT previous{};
    MoveToEx(canvas.dc, 0, 0, nullptr);
    MoveToEx(canvas.dc, 1, 1, &previous);
    EXPECT_EQ(previous.x, 0);
    LineTo(canvas.dc, 5, 3);
    LineTo(canvas.dc, 5, 0);
    // The first line covers (1,1), (2,2), (3,2) and (4,3) and stops before (5,3). The second
    // starts at that point, draws it, and leaves out (5,0).
    EXPECT_EQ(canvas.mask(black), "......|.#...#|..##.#|....##");
}

TEST(Pixels, SetAndGetInsideTheClipOnly)
{
    Canvas canvas(3, 3);
    EXPECT_EQ(SetPixel(canvas.dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    // A COLORREF holds red in its low byte while a canvas pixel holds it in the high one, so 10,
    // 20, 30 is stored as 0x0A141E and GetPixel must swap it back.
    EXPECT_EQ(canvas.at(1, 2), 0x0A141Eu);
    EXPECT_EQ(GetPixel(canvas.dc, 1, 2), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(canvas.dc, 3, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc, -1, 0, 0), CLR_INVALID);
}

}  // namespace
