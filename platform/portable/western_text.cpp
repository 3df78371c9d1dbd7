// Conversions between the Western code page and UTF-8.
#include "platform/portable/western_text.h"

#include <algorithm>

namespace platform::portable {
namespace {

// The 0x80..0x9F row of the code page.
constexpr char16_t western_row_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, so c must be below 0x10000, as every character of the code page is.
// For example 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte of the code page for a character; '?' where it has none.
char western_byte(char32_t c)
{
    // Outside 0x80..0x9F the code page and Unicode share their numbers. The rest is looked up by
    // position in the row: 0x20AC is found at index 0 and gives byte 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const auto* found = std::find(std::begin(western_row_80), std::end(western_row_80), c);
    if (found != std::end(western_row_80)) return static_cast<char>(0x80 + (found - western_row_80));
    return '?';
}

// The length of a well-formed UTF-8 sequence at text[i] and its character;
// 0 where the bytes are not one.
std::size_t utf8_sequence(std::string_view text, std::size_t i, char32_t& c)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t minimum;
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character; leads above 0xF4 would pass 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // is refused without reading beyond it.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the last character. E0 9F BF decodes to
    // 0x7FF, below the three-byte minimum of 0x800, and so is not a sequence.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

char32_t western_code_point(unsigned char c) { return c >= 0x80 && c < 0xA0 ? western_row_80[c - 0x80] : c; }

std::string utf8_from_western(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) append_utf8(out, western_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string western_from_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // Length 0 covers both ASCII and malformed bytes: either is copied as it stands and the
        // loop moves on by one. C3 A9 becomes the single byte E9, while a lone E9 at the end stays
        // E9.
        const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 0 : utf8_sequence(text, i, c);
        if (length == 0) {
            out += text[i++];
        } else {
            out += western_byte(c);
            i += length;
        }
    }
    return out;
}

unsigned char western_upper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // 0xF7 is the division sign, not a letter. 0xFF is outside this range because its capital lies
    // in the 0x80 row, as do those of the other three cases below.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

bool same_western_name_ignoring_case(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes no end for b and would run past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return western_upper(static_cast<unsigned char>(x)) == western_upper(static_cast<unsigned char>(y));
           });
}

}  // namespace platform::portable
