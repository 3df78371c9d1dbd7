// Pieces of a UTF-8 text by character offsets, as the Text interface hands
// them out: a span, and the character, word, sentence or line around an offset.
#pragma once

#include <string>
#include <string_view>

namespace platform::backend::atk {

struct TextRange {
    int start = 0;
    int end = 0;
};

enum class TextUnit {
    Character,
    Word,           // from the word's start to its end
    WordStart,      // from the word's start to the next word's start
    WordEnd,        // from the previous word's end to this word's end
    Sentence,
    SentenceStart,
    SentenceEnd,
    Line,           // from the line's start to the next line's start
    LineEnd,        // from the previous line's end (its line break) to this line's end
};

int character_count(std::string_view utf8);
// The characters from start to end (-1: the text's end), clamped to the text.
std::string characters(std::string_view utf8, int start, int end);
// The character at offset; 0 outside the text.
char32_t character_at(std::string_view utf8, int offset);
// The unit around offset; an empty range at the text's end.
TextRange unit_at(std::string_view utf8, int offset, TextUnit unit);

}  // namespace platform::backend::atk
