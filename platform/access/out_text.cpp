// The model's texts on their way out and in.
#include "platform/access/out_text.h"

#include "platform/access/accessible_model.h"
#include "platform/portable/western_text.h"

namespace platform::access {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

std::string piece(char c) { return c == '\0' ? std::string(Replacement) : portable::utf8_from_western({&c, 1}); }

}  // namespace

std::string out_text(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const std::string next = piece(c);
        // Testing before appending drops a character that does not fit as a whole, so no UTF-8
        // sequence is cut in half.
        if (out.size() + next.size() > MAX_TEXT_BYTES) break;
        out += next;
    }
    return out;
}

// Must add up the same pieces and stop at the same limit as out_text, or caret and selection
// offsets would point past the text handed out. A plain letter and an accented one make 3 bytes
// but 2 characters.
int out_length(std::string_view text)
{
    std::size_t bytes = 0;
    int characters = 0;
    for (const char c : text) {
        bytes += piece(c).size();
        if (bytes > MAX_TEXT_BYTES) break;
        ++characters;
    }
    return characters;
}

std::string in_text(std::string_view utf8) { return portable::western_from_utf8(utf8); }

}  // namespace platform::access
