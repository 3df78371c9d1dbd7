// Texts are decoded once to characters; the model hands out at most a few
// thousand bytes, so each question walks its text afresh.
#include "platform/backend/sdl/atk/text_ranges.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::backend::atk {
namespace {

// Where each character starts, and the text's length as the last entry.
std::vector<std::size_t> character_starts(std::string_view utf8)
{
    // For "aé" (three bytes) this yields 0, 1, 3: character i spans starts[i] to starts[i + 1],
    // the last one included.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character; any other byte starts one.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(utf8.size());
    return starts;
}

// Needs from < to, with both taken from neighbouring entries of character_starts.
char32_t decode(std::string_view utf8, std::size_t from, std::size_t to)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const std::size_t length = to - from;
    const unsigned char lead = byte(from);
    // A lone byte past ASCII is no whole character and becomes the replacement character U+FFFD.
    if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
    // The shift drops the lead byte's length bits. For é (C3 A9) the length is 2, the mask 0x1F
    // and c starts as 3; the next byte adds six bits: 3 << 6 | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = from + 1; i < to; ++i) c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

std::u32string decode_all(std::string_view utf8)
{
    const std::vector<std::size_t> starts = character_starts(utf8);
    std::u32string text;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) text.push_back(decode(utf8, starts[i], starts[i + 1]));
    return text;
}

bool space(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0; }
// Letters and digits; every character past ASCII counts as a letter (the
// program's texts are Western ones: accented letters, not symbols).
bool word_character(char32_t c)
{
    // The apostrophe keeps "don't" one word; 0x80 to 0xBF do not count, among them the no-break
    // space.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' || c >= 0xC0;
}
bool sentence_stop(char32_t c) { return c == '.' || c == '!' || c == '?'; }

// The last position at or before (or strictly before) offset where is_mark
// holds, else 0; the first after (or at) offset, else the text's end.
using Mark = std::function<bool(int)>;
// Position 0 is returned without asking is_mark, so the text's start bounds every unit.
int mark_before(int offset, const Mark& is_mark, bool or_at)
{
    for (int i = or_at ? offset : offset - 1; i > 0; --i) {
        if (is_mark(i)) return i;
    }
    return 0;
}
// length is likewise returned unasked when no mark comes earlier.
int mark_after(int offset, int length, const Mark& is_mark, bool or_at)
{
    for (int i = or_at ? offset : offset + 1; i < length; ++i) {
        if (is_mark(i)) return i;
    }
    return length;
}

}  // namespace

// The closing entry is not a character; an empty text has that entry alone and counts 0.
int character_count(std::string_view utf8) { return static_cast<int>(character_starts(utf8).size()) - 1; }

std::string characters(std::string_view utf8, int start, int end)
{
    const std::vector<std::size_t> starts = character_starts(utf8);
    const int count = static_cast<int>(starts.size()) - 1;
    const int last = end < 0 || end > count ? count : end;
    // Clamping to last, not count, makes a start past the end an empty span: for "abc", 5 to 2
    // becomes 2 to 2.
    const int first = std::clamp(start, 0, last);
    return std::string(utf8.substr(starts[static_cast<std::size_t>(first)],
                                   starts[static_cast<std::size_t>(last)] - starts[static_cast<std::size_t>(first)]));
}

char32_t character_at(std::string_view utf8, int offset)
{
    const std::vector<std::size_t> starts = character_starts(utf8);
    // starts has one entry more than there are characters, so the offset equal to the count is
    // refused as well.
    if (offset < 0 || offset + 1 >= static_cast<int>(starts.size())) return 0;
    return decode(utf8, starts[static_cast<std::size_t>(offset)], starts[static_cast<std::size_t>(offset) + 1]);
}

TextRange unit_at(std::string_view utf8, int offset, TextUnit unit)
{
    const std::u32string t = decode_all(utf8);
    const int n = static_cast<int>(t.size());
    // at may equal n, which is no character: the marks and cases test against n before they read
    // t.
    const int at = std::clamp(offset, 0, n);
    const auto c = [&](int i) { return t[static_cast<std::size_t>(i)]; };
    const Mark word_start = [&](int i) { return i < n && word_character(c(i)) && (i == 0 || !word_character(c(i - 1))); };
    const Mark word_end = [&](int i) { return i > 0 && word_character(c(i - 1)) && (i == n || !word_character(c(i))); };
    // A sentence starts at a non-space that has only spaces before it, follows a stop and at least
    // one space, or comes right after a line break. In "Hi. Yes" 4 is a start; in "3.5" 2 is not,
    // as no space follows the stop.
    const Mark sentence_start = [&](int i) {
        if (i >= n || space(c(i))) return false;
        int j = i - 1;
        while (j >= 0 && space(c(j))) --j;
        return j < 0 || (j < i - 1 && (sentence_stop(c(j)) || c(i - 1) == '\n'));
    };
    const Mark sentence_end = [&](int i) { return i > 0 && sentence_stop(c(i - 1)) && (i == n || space(c(i))); };
    const Mark line_start = [&](int i) { return i > 0 && c(i - 1) == '\n'; };
    const Mark line_end = [&](int i) { return i < n && c(i) == '\n'; };

    switch (unit) {
    case TextUnit::Character: return at < n ? TextRange{at, at + 1} : TextRange{n, n};
    case TextUnit::Word: {
        // The word at the offset, or the one before it.
        int inside = at < n && word_character(c(at)) ? at : -1;
        for (int i = at - 1; inside < 0 && i >= 0; --i) {
            if (word_character(c(i))) inside = i;
        }
        // No word at or before the offset: an empty range there.
        if (inside < 0) return {at, at};
        // In "one two" offset 3 is the space, so inside is 2 and the range is 0 to 3.
        return {mark_before(inside, word_start, true), mark_after(inside, n, word_end, false)};
    }
    case TextUnit::WordStart: return {mark_before(at, word_start, true), mark_after(at, n, word_start, false)};
    case TextUnit::WordEnd: return {mark_before(at, word_end, true), mark_after(at, n, word_end, false)};
    case TextUnit::Sentence: {
        const int start = mark_before(at, sentence_start, true);
        // The end is sought from the sentence's start, not from the offset: in "Hi. Yes." offset
        // 3, the space, gives 0 to 3.
        return {start, mark_after(start, n, sentence_end, false)};
    }
    case TextUnit::SentenceStart: return {mark_before(at, sentence_start, true), mark_after(at, n, sentence_start, false)};
    case TextUnit::SentenceEnd: return {mark_before(at, sentence_end, true), mark_after(at, n, sentence_end, false)};
    case TextUnit::Line: return {mark_before(at, line_start, true), mark_after(at, n, line_start, false)};
    // The flags are the reverse of the other cases, so a line break belongs to the line it ends:
    // in "ab\ncd" offset 2 gives 0 to 2, and offset 3 gives 2 to 5.
    case TextUnit::LineEnd: return {mark_before(at, line_end, false), mark_after(at, n, line_end, true)};
    }
    return {at, at};
}

}  // namespace platform::backend::atk
