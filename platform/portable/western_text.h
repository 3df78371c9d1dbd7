// The program's texts are in the Windows Western code page (cp1252); the
// host's file names and window titles are UTF-8. Conversions both ways, and
// the code page's own letter case.
#pragma once

#include <string>
#include <string_view>

namespace platform::portable {

// The Unicode character of one byte of the code page; its five unassigned
// cells stand for the control characters of the same number.
char32_t western_code_point(unsigned char c);

// A text of the code page in UTF-8.
std::string utf8_from_western(std::string_view text);

// A UTF-8 text in the code page, readable whatever it holds: a character the
// code page lacks becomes '?', and a byte that is not UTF-8 (a name written by
// an older program in Latin-1) stands for itself.
std::string western_from_utf8(std::string_view text);

// A byte of the code page in upper case: ASCII and the accented letters.
unsigned char western_upper(unsigned char c);

// Two names equal but for letter case, in the code page.
bool same_western_name_ignoring_case(std::string_view a, std::string_view b);

}  // namespace platform::portable
