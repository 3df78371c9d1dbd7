// Character widths and line breaking for edits and lists.
#include "platform/controls/text_lines.h"

#include "platform/gdi.h"
#include "platform/look/paint.h"

namespace platform::controls {

// Cuts text into lines and maps between characters, lines and pixels, all from one table of
// advances. measure_font fills the table, break_lines uses it to make TextLine ranges, and line_of
// and position_at look things up in those ranges. The ranges are offsets into the text, so they
// must be made again when the text, width or font changes.
int CharWidths::width(std::string_view text) const
{
    int total = 0;
    for (char c : text)
        total += of(c);
    return total;
}

CharWidths measure_font(HDC hdc)
{
    CharWidths widths;
    widths.line_height = look::line_height(hdc);
    // Codes below 32 keep the advance 0 they start with, apart from the tab set below.
    for (int c = 32; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        widths.advance[static_cast<std::size_t>(c)] = look::text_width(hdc, &ch, 1);
    }
    // A tab is four blanks wide wherever it stands; it does not align to columns.
    widths.advance['\t'] = 4 * widths.advance[' '];
    return widths;
}

namespace {

// Wraps the characters begin..end-1 of one paragraph.
void wrap_paragraph(std::string_view text, std::size_t begin, std::size_t end, int width, const CharWidths& widths,
                    std::vector<TextLine>& lines)
{
    std::size_t start = begin;
    while (true) {
        int used = 0;
        std::size_t fit = start;
        // Stops at the first character that does not fit; a width of 0 or less takes the whole
        // paragraph.
        while (fit < end && (width <= 0 || used + widths.of(text[fit]) <= width))
            used += widths.of(text[fit++]);
        if (fit == end) {
            lines.push_back({start, end});
            return;
        }
        std::size_t line_end = fit;
        std::size_t next = fit;
        if (text[fit] == ' ') {
            // Blanks at the break hang past the edge.
            while (next < end && text[next] == ' ')
                ++next;
        } else {
            // Goes back to just after the last blank. With room for five equal characters, "ab
            // cdef" stops at 5 and goes back to 3, so "ab " is one line and "cdef" the next.
            // Without a blank the word is split at fit.
            std::size_t blank = fit;
            while (blank > start && text[blank - 1] != ' ')
                --blank;
            if (blank > start) {
                line_end = blank;
                next = blank;
            } else if (fit == start) {
                // Taking one character anyway moves start forward; otherwise the loop would never
                // end.
                line_end = next = start + 1;  // not even one character fits
            }
        }
        lines.push_back({start, line_end});
        start = next;
        // Blanks that hang to the paragraph's end leave nothing over, so no empty line follows.
        if (start >= end)
            return;
    }
}

}  // namespace

std::vector<TextLine> break_lines(std::string_view text, int width, const CharWidths& widths)
{
    std::vector<TextLine> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t paragraph_end = newline == std::string_view::npos ? text.size() : newline;
        std::size_t visible_end = paragraph_end;
        // Only a CR directly before the LF is dropped; a lone CR stays in the line.
        if (newline != std::string_view::npos && visible_end > pos && text[visible_end - 1] == '\r')
            --visible_end;
        if (visible_end == pos)
            lines.push_back({pos, pos});
        else
            wrap_paragraph(text, pos, visible_end, width, widths, lines);
        if (newline == std::string_view::npos)
            return lines;
        // After a final LF this equals the text's size, and the next round adds the empty last
        // line.
        pos = newline + 1;
    }
}

std::size_t line_of(const std::vector<TextLine>& lines, std::size_t pos)
{
    std::size_t index = 0;
    // A position among the blanks or line-end characters between two lines counts to the earlier
    // one.
    for (std::size_t i = 1; i < lines.size() && lines[i].start <= pos; ++i)
        index = i;
    return index;
}

std::size_t position_at(std::string_view text, const TextLine& line, int x, const CharWidths& widths)
{
    int left = 0;
    for (std::size_t pos = line.start; pos < line.end; ++pos) {
        const int advance = widths.of(text[pos]);
        // The middle of a character decides: with an advance of 10, x up to 4 gives the position
        // before it, and 5 the one after.
        if (x < left + advance / 2)
            return pos;
        left += advance;
    }
    return line.end;
}

}  // namespace platform::controls
