// Text and number helpers: joining texts, numbers to text and back, comparing
// texts and writing a text to an open file.
#pragma once

// Joins count texts into destination, which holds capacity characters with
// the terminator; the text is cut to fit and always terminated. Without a
// destination (nullptr) the joined-text buffer of 10000 characters is used and
// returned; the next call without a destination overwrites it.
char* MakeString_list(char* destination, int capacity, int count, const char* const* texts);

template <typename... Texts>
char* MakeString(char* destination, int capacity, int count, const char* first, Texts... further)
{
    const char* texts[] = {first, further...};
    const int given = static_cast<int>(sizeof texts / sizeof texts[0]);
    return MakeString_list(destination, capacity, count < given ? count : given, texts);
}

// The value in decimal, in a buffer of 12 characters that the next call overwrites.
char* int_to_char(int value);

// Leading blanks, an optional sign and the decimal digits that follow; 0 when
// there are none. Values beyond the 32-bit range give its nearest end.
int char_to_int(const char* text);

// 0 when both texts are equal byte for byte; otherwise the sign of the first
// differing byte, compared as unsigned.
int compare_strings(const char* first, const char* second);

// Writes the text without its terminator to the file in one write; returns the
// count of characters written or -1.
int swrite(int handle, const char* text);
