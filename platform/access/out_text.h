// Texts crossing between the layer (the Western code page) and the model's
// listener (UTF-8): cut to the model's length and made harmless on the way out.
#pragma once

#include <string>
#include <string_view>

namespace platform::access {

// The text as the model hands it out: UTF-8 of at most MAX_TEXT_BYTES, cut
// at a character's end, with each NUL byte as U+FFFD.
std::string out_text(std::string_view text);
// How many characters of the text out_text keeps.
int out_length(std::string_view text);
// A UTF-8 text from the listener as the layer keeps it.
std::string in_text(std::string_view utf8);

}  // namespace platform::access
