// Formatted text: line breaks, word wrap, measuring, alignment and mnemonics.

#include <gtest/gtest.h>

#include <string>

#include "gdi_canvas.h"

using namespace platform;
using gdi_test::Canvas;

namespace {

constexpr gdi::Pixel blue = 0x0000FF;

class DrawText : public ::testing::Test {
protected:
    // Large enough for the boxes used below; the plain blue ground lets inked_columns() treat any
    // other colour as ink.
    Canvas canvas{200, 120, blue};

    // Measured from the font in the context, so the expected heights hold whatever size that font
    // has.
    int line_height()
    {
        SIZE size;
        GetTextExtentPoint32A(canvas.dc, "X", 1, &size);
        return size.cy;
    }
    // The extent function gives '&' no special meaning, so this yields the literal width that the
    // mnemonic tests compare with.
    int width_of(const char* text)
    {
        SIZE size;
        GetTextExtentPoint32A(canvas.dc, text, static_cast<int>(std::string(text).size()), &size);
        return size.cx;
    }
    // The columns where non-background pixels start and end, in row range [top, bottom).
    std::pair<int, int> inked_columns(int top, int bottom)
    {
        // Both ends are inclusive. A range without ink returns the surface width and -1, so first
        // is then greater than last.
        int first = canvas.surface.width, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < canvas.surface.width; ++x)
                if (canvas.at(x, y) != blue) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
};

TEST_F(DrawText, BreaksLinesAtLineFeedsAndCarriageReturnLineFeeds)
{
    const int h = line_height();
    ASSERT_GT(h, 0);
    struct Case {
        const char* text;
        int lines;
    };
    // A carriage return with its line feed is one break, an empty line between two breaks still
    // counts, and empty text has no lines at all.
    for (const Case c : {Case{"one", 1}, Case{"one\ntwo", 2}, Case{"one\r\ntwo\r\nthree", 3}, Case{"a\n\nb", 3},
                         Case{"", 0}}) {
        RECT r{0, 0, 150, 0};
        // The rectangle starts with a bottom of 0, so the height found there next was written by
        // DT_CALCRECT and must agree with the return value.
        EXPECT_EQ(DrawTextA(canvas.dc, c.text, -1, &r, DT_CALCRECT), c.lines * h) << c.text;
        EXPECT_EQ(r.bottom, c.lines * h) << c.text;
    }
    RECT single{0, 0, 150, 0};
    EXPECT_EQ(DrawTextA(canvas.dc, "one\ntwo", -1, &single, DT_CALCRECT | DT_SINGLELINE), h);
}

TEST_F(DrawText, WrapsBetweenWordsToTheBoxWidth)
{
    const int h = line_height();
    const int word = width_of("word");
    const int space = width_of(" ");
    // Room for two words and the space between them, not three.
    RECT r{0, 0, 2 * word + space, 0};
    // Five words at two per line make lines of 2, 2 and 1. The space at which a line breaks adds
    // nothing to the measured width.
    EXPECT_EQ(DrawTextA(canvas.dc, "word word word word word", -1, &r, DT_CALCRECT | DT_WORDBREAK), 3 * h);
    EXPECT_EQ(r.right, 2 * word + space);
    // A single word wider than the box keeps its own line and widens the measured box.
    RECT narrow{0, 0, 5, 0};
    EXPECT_EQ(DrawTextA(canvas.dc, "long word", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 2 * h);
    EXPECT_EQ(narrow.right, std::max(width_of("long"), width_of("word")));
    // Without wrapping the measured box takes the widest line.
    RECT wide{0, 0, 5, 0};
    DrawTextA(canvas.dc, "ab\nabcd", -1, &wide, DT_CALCRECT);
    EXPECT_EQ(wide.right, width_of("abcd"));
}

TEST_F(DrawText, AmpersandsMarkMnemonicsUnlessNoPrefix)
{
    RECT r{0, 0, 150, 0};
    DrawTextA(canvas.dc, "&File", -1, &r, DT_CALCRECT);
    EXPECT_EQ(r.right, width_of("File"));
    RECT doubled{0, 0, 150, 0};
    // The doubled ampersand stands for one literal '&' and marks no mnemonic; with DT_NOPREFIX
    // below, both characters count.
    DrawTextA(canvas.dc, "A&&B", -1, &doubled, DT_CALCRECT);
    EXPECT_EQ(doubled.right, width_of("A&B"));
    RECT literal{0, 0, 150, 0};
    DrawTextA(canvas.dc, "A&&B", -1, &literal, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(literal.right, width_of("A&&B"));
}

TEST_F(DrawText, MnemonicIsUnderlinedUnderItsCharacterOnly)
{
    // Transparent mode keeps the text background from being painted, which would otherwise change
    // pixels around the letters.
    SetBkMode(canvas.dc, TRANSPARENT);
    const int h = line_height();
    RECT marked{0, 0, 150, h};
    DrawTextA(canvas.dc, "o&o", -1, &marked, 0);
    // The unmarked text is drawn exactly one line lower, so pixel (x, y) of the first line
    // corresponds to (x, y + h) of the second. They may differ just in the columns of the second
    // 'o', from o up to but not including 2 * o.
    RECT plain{0, h, 150, 2 * h};
    DrawTextA(canvas.dc, "oo", -1, &plain, 0);
    const int o = width_of("o");
    int differences = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 150; ++x)
            if (canvas.at(x, y) != canvas.at(x, y + h)) {
                ++differences;
                EXPECT_TRUE(x >= o && x < 2 * o) << x << "," << y;
            }
    // Without this check the test would pass even if no underline were drawn.
    EXPECT_GT(differences, 0);
}

TEST_F(DrawText, CentresHorizontallyAndVerticallyOnASingleLine)
{
    // In the default opaque mode the background box behind the letter would count as ink and
    // falsify the measured columns.
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT box{0, 0, 200, 120};
    const int h = DrawTextA(canvas.dc, "I", -1, &box, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(h, line_height());
    const auto [first, last] = inked_columns(0, 120);
    EXPECT_NEAR((first + last) / 2.0, 100, 2);
    int top = -1, bottom = -1;
    // The vertical extent is read in one column, the leftmost inked one. The tolerance is wider
    // than the horizontal one because a glyph need not sit evenly within its line height.
    for (int y = 0; y < 120; ++y)
        if (canvas.at(first, y) != blue) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    EXPECT_NEAR((top + bottom) / 2.0, 60, 4);
}

TEST_F(DrawText, ClipsToTheRectangleUnlessNoClip)
{
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT r{0, 0, 12, 100};
    DrawTextA(canvas.dc, "MMMMMMMM", -1, &r, 0);
    EXPECT_LT(inked_columns(0, 100).second, 12);
    RECT free{0, 0, 12, 100};
    DrawTextA(canvas.dc, "MMMMMMMM", -1, &free, DT_NOCLIP);
    // Both draws share one canvas, but the check above has shown that the first left no ink from
    // column 12 on, so ink beyond it comes from this draw.
    EXPECT_GT(inked_columns(0, 100).second, 12);
}

}  // namespace
