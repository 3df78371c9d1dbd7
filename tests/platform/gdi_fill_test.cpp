// Rectangle fills: which pixels a rectangle covers, clipping, and change reports.

#include <gtest/gtest.h>

#include <vector>

#include "gdi_canvas.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

constexpr gdi::Pixel red = 0xFF0000;

struct FillCase {
    const char* name;
    RECT rect;
    const char* expected;  // 5 x 4 surface
};

class FillRectEdges : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRectEdges, CoversLeftAndTopButNotRightAndBottom)
{
    Canvas canvas(5, 4);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_TRUE(FillRect(canvas.dc, &GetParam().rect, brush));
    EXPECT_EQ(canvas.mask(red), GetParam().expected);
    DeleteObject(brush);
}

// The right and bottom edges are excluded: {1, 1, 3, 3} fills columns 1 and 2 of rows 1 and 2.
// Empty and inverted rectangles fill nothing, yet FillRect still returns TRUE for them.
INSTANTIATE_TEST_SUITE_P(Cases, FillRectEdges,
                         ::testing::Values(FillCase{"inside", {1, 1, 3, 3}, ".....|.##..|.##..|....."},
                                           FillCase{"one_pixel", {4, 3, 5, 4}, ".....|.....|.....|....#"},
                                           FillCase{"empty", {2, 2, 2, 3}, ".....|.....|.....|....."},
                                           FillCase{"inverted", {3, 3, 1, 1}, ".....|.....|.....|....."},
                                           FillCase{"beyond_surface", {-5, 2, 50, 50}, ".....|.....|#####|#####"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FillRect, StaysInsideClipRegionAndWindowClip)
{
    gdi::Surface surface(6, 4, 0);
    // A window whose client area starts at (1,1) and whose visible part ends at column 5.
    HDC dc = gdi::create_surface_dc(&surface, POINT{1, 1}, RECT{1, 1, 5, 4});
    // Region coordinates are relative to the client origin (1, 1), so the left edge 1 becomes
    // surface column 2. Together with the visible part, which ends before column 5, that leaves
    // columns 2 to 4 of rows 1 to 3.
    HRGN region = CreateRectRgn(1, 0, 10, 10);
    EXPECT_EQ(SelectClipRgn(dc, region), SIMPLEREGION);
    DeleteObject(region);  // the context keeps its own copy of the clip
    RECT all{-10, -10, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    gdi::destroy_surface_dc(dc);

    std::string mask;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            mask += surface.at(x, y) == 0xFFFFFF ? '#' : '.';
    EXPECT_EQ(mask, "......"
                    "..###."
                    "..###."
                    "..###.");
}

// The listener is a plain function pointer and cannot capture, so it reports through this global;
// each test that uses it clears it first.
std::vector<RECT> g_reported;
void record_change(const gdi::Surface*, const RECT& changed) { g_reported.push_back(changed); }

TEST(FillRect, ReportsTheChangedSurfaceArea)
{
    g_reported.clear();
    gdi::set_draw_listener(record_change);
    gdi::Surface surface(20, 20, 0);
    HDC dc = gdi::create_surface_dc(&surface, POINT{10, 5}, RECT{10, 5, 20, 20});
    // Moved by the origin (10, 5) this becomes {7, 7, 14, 11}; the visible part starts at column
    // 10, so the reported left edge is 10.
    RECT r{-3, 2, 4, 6};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Zero width: nothing is painted and nothing may be reported, which is why one entry is
    // expected in total.
    RECT nothing{4, 4, 4, 9};
    FillRect(dc, &nothing, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    gdi::destroy_surface_dc(dc);
    // The listener is process-wide state; left installed, it would go on recording the drawing of
    // later tests.
    gdi::set_draw_listener(nullptr);

    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0].left, 10);
    EXPECT_EQ(g_reported[0].top, 7);
    EXPECT_EQ(g_reported[0].right, 14);
    EXPECT_EQ(g_reported[0].bottom, 11);
}

TEST(FillRect, MemoryBitmapTakesTheFillAndWindowsAreNotTold)
{
    g_reported.clear();
    gdi::set_draw_listener(record_change);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 2);
    SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // Covers columns 1 and 2 of row 0. The pixels outside keep the black of a new bitmap, and no
    // report is expected because the drawing goes to a bitmap in memory.
    RECT r{1, 0, 3, 1};
    FillRect(memory, &r, brush);
    gdi::set_draw_listener(nullptr);

    const gdi::Surface* pixels = gdi::bitmap_surface(bitmap);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->at(0, 0), 0u);
    EXPECT_EQ(pixels->at(1, 0), 0x010203u);
    EXPECT_EQ(pixels->at(2, 0), 0x010203u);
    EXPECT_EQ(pixels->at(1, 1), 0u);
    EXPECT_TRUE(g_reported.empty());
    DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteObject(brush);
}

TEST(Rectangle, OutlinesWithThePenAndFillsInsideWithTheBrush)
{
    Canvas canvas(6, 5);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(canvas.dc, brush);
    // The box spans columns and rows 1 to 4, since 5 is excluded. The default black pen takes the
    // one-pixel border, leaving columns and rows 2 and 3 to the brush.
    Rectangle(canvas.dc, 1, 1, 5, 5);
    EXPECT_EQ(canvas.mask(0x000000), "......|.####.|.#..#.|.#..#.|.####.");
    EXPECT_EQ(canvas.mask(red), "......|......|..##..|..##..|......");
}

}  // namespace
