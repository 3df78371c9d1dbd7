// Handles and context state: defaults of a fresh context, dead and null
// handles, deleting selected objects, stock objects, system colours, PNG files.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gdi_canvas.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

// Checks the rules for handles and context state by calling the drawing functions directly and
// comparing what they return. Setters and SelectObject hand back the previous value, so that
// return value is how these tests read state without a getter. A pixel is read back where a fill
// has to be proved, and the last test leaves contexts aside to write a surface to disk.
TEST(DeviceContext, FreshContextHasTheDefaultState)
{
    Canvas canvas(4, 4);
    // Previous values returned by the setters are the defaults.
    EXPECT_EQ(SetTextColor(canvas.dc, RGB(1, 1, 1)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(canvas.dc, RGB(1, 1, 1)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(canvas.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetPolyFillMode(canvas.dc, WINDING), ALTERNATE);
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
    // The font selected here is the one expected to be selected already, so the same handle must
    // come back.
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
}

TEST(Handles, NullAndDeadHandlesGiveFailureValues)
{
    HBRUSH dead = CreateSolidBrush(0);
    ASSERT_TRUE(DeleteObject(dead));
    HDC dead_dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dead_dc));
    RECT r{0, 0, 2, 2};
    // The same calls run for a null and for a destroyed context, and both must fail alike. The
    // failure value depends on the call: a null handle, CLR_INVALID, zero, FALSE or ERROR.
    for (HDC dc : {static_cast<HDC>(nullptr), dead_dc}) {
        EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), nullptr);
        EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
        EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
        EXPECT_EQ(FillRect(dc, &r, GetStockObject(WHITE_BRUSH)), FALSE);
        EXPECT_EQ(SelectClipRgn(dc, nullptr), ERROR);
        EXPECT_FALSE(DeleteDC(dc));
        EXPECT_FALSE(LineTo(dc, 1, 1));
    }
    // A null source was accepted above, but a destroyed one is refused rather than treated as
    // null.
    EXPECT_EQ(CreateCompatibleDC(dead_dc), nullptr);
    Canvas canvas(2, 2);
    EXPECT_EQ(SelectObject(canvas.dc, dead), nullptr);
    EXPECT_EQ(FillRect(canvas.dc, &r, dead), FALSE);
    EXPECT_FALSE(DeleteObject(dead));
    EXPECT_FALSE(DeleteObject(nullptr));
    // A null region removes the clip in Win32, so a dead handle must give an error and not pass
    // for null.
    EXPECT_EQ(SelectClipRgn(canvas.dc, dead), ERROR);
    // A window's context is released by the window manager, not by DeleteDC.
    EXPECT_FALSE(DeleteDC(canvas.dc));
}

TEST(Handles, AreNeverReused)
{
    // The first brush is gone before the second is made, which is when a recycled handle would
    // show up. Without reuse, a stale handle cannot come to name a newer object.
    HBRUSH first = CreateSolidBrush(0);
    DeleteObject(first);
    HBRUSH second = CreateSolidBrush(0);
    EXPECT_NE(first, second);
    DeleteObject(second);
}

TEST(Handles, DeletedSelectedObjectStaysInUseUntilDeselected)
{
    Canvas canvas(3, 1);
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(canvas.dc, brush);
    EXPECT_TRUE(DeleteObject(brush));
    const POINT line[2] = {{0, 0}, {2, 0}};
    SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    Polygon(canvas.dc, line, 2);  // a flat polygon fills nothing but must not touch freed memory
    // Deselecting still returns the deleted brush's handle. After that the handle is dead, so
    // selecting it again gives null.
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(canvas.dc, brush), nullptr);
}

TEST(Handles, StockObjectsSurviveDeletion)
{
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_TRUE(DeleteObject(white));
    Canvas canvas(2, 2, 0);
    RECT r{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(canvas.dc, &r, white));
    // The canvas was created with colour 0, so white here can only come from the fill.
    EXPECT_EQ(canvas.at(1, 1), 0xFFFFFFu);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(SystemColours, ClassicThreeDimensionalScheme)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), RGB(128, 128, 128));
}

TEST(WritePng, WritesAPngFileAndFailsOnAnUnwritablePath)
{
    gdi::Surface surface(3, 2, 0x123456);
    const std::string path = ::testing::TempDir() + "gdi_objects_test.png";
    ASSERT_TRUE(gdi::write_png(surface, path.c_str()));
    std::ifstream in(path, std::ios::binary);
    // The string is sized beforehand because read writes straight into its buffer; after a short
    // read the remaining zeros make the comparison fail.
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
    std::remove(path.c_str());
    EXPECT_FALSE(gdi::write_png(surface, "/nonexistent-folder/x.png"));
    // This path was writable a moment ago, so the failure comes from the default-constructed
    // surface.
    EXPECT_FALSE(gdi::write_png(gdi::Surface(), path.c_str()));
}

}  // namespace
