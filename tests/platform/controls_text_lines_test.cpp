// Line breaking of multi-line edits: at LF and CR LF, and between words at
// the box width, with every character one pixel wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/text_lines.h"

namespace {

using namespace platform::controls;

std::vector<std::string> shown_lines(const std::string& text, int width)
{
    CharWidths widths;
    widths.advance.fill(1);
    std::vector<std::string> shown;
    for (const TextLine& line : break_lines(text, width, widths))
        shown.push_back(text.substr(line.start, line.end - line.start));
    return shown;
}

TEST(TextLinesTest, BreaksAtLineEndsAndBetweenWords)
{
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", 10, {""}},
        {"one\ntwo\r\nthree", 0, {"one", "two", "three"}},
        {"ends with a break\r\n", 0, {"ends with a break", ""}},
        {"\n\n", 0, {"", "", ""}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 8, {"one two ", "three"}},
        {"one  two", 3, {"one", "two"}},           // blanks at the break hang past the edge
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than the box is split
        {"a longword", 4, {"a ", "long", "word"}},
        {"x", 0, {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_lines(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

TEST(TextLinesTest, FindsTheLineOfAPositionAndThePositionUnderAPoint)
{
    CharWidths widths;
    widths.advance.fill(4);
    const std::string text = "ab\r\ncd";
    const std::vector<TextLine> lines = break_lines(text, 0, widths);
    EXPECT_EQ(line_of(lines, 2), 0u);  // the end of the first line
    EXPECT_EQ(line_of(lines, 4), 1u);
    EXPECT_EQ(position_at(text, lines[1], 0, widths), 4u);
    EXPECT_EQ(position_at(text, lines[1], 5, widths), 5u);  // nearer the second character's left edge
    EXPECT_EQ(position_at(text, lines[1], 100, widths), 6u);
}

}  // namespace
