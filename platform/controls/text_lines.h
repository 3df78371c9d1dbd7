// Character widths of a font and the breaking of text into lines: at LF and
// CR LF, and for multi-line edits also at the box width, between words.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::controls {

// The advance of each 8-bit character in one font, and its line height.
// Texts are laid out and drawn character by character from these, so the
// caret, the selection and the pixels always agree.
struct CharWidths {
    std::array<int, 256> advance{};
    int line_height = 13;

    int of(char c) const { return advance[static_cast<unsigned char>(c)]; }
    int width(std::string_view text) const;
};
// Measures the font selected into the context.
CharWidths measure_font(HDC hdc);

// One line on screen: the characters start..end-1; the line break (if any)
// and the blanks at which a long line was wrapped lie between end and the
// next line's start.
struct TextLine {
    std::size_t start = 0;
    std::size_t end = 0;
};

// Lines broken at LF and CR LF only (width <= 0), or also wrapped between
// words so that each fits width; a word longer than the width is split.
// There is always at least one line; a text ending in a line break ends with
// an empty line.
std::vector<TextLine> break_lines(std::string_view text, int width, const CharWidths& widths);

// The index of the line that holds position pos.
std::size_t line_of(const std::vector<TextLine>& lines, std::size_t pos);
// The position within line whose left edge lies nearest to x (pixels from the line's start).
std::size_t position_at(std::string_view text, const TextLine& line, int x, const CharWidths& widths);

}  // namespace platform::controls
