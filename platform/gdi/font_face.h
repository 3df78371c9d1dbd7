// One font face at one pixel size, with its cache of rendered glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace platform::gdi {

// A glyph's coverage bitmap (0..255 per pixel) and its placement relative to
// the pen position on the baseline.
struct Glyph {
    int width = 0;
    int rows = 0;
    int left = 0;     // from the pen position to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // whole pixels to the next pen position
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    // Takes ownership of face, already set to its pixel size.
    explicit FontFace(FT_FaceRec_* face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int ascent() const { return m_ascent; }
    int height() const { return m_ascent + m_descent; }
    // The mean advance of the letters A-Z and a-z, as dialog layouts measure it.
    int average_width() const { return m_average_width; }

    // The glyph of one 8-bit character (Latin-1, with the cp1252 additions in
    // 0x80..0x9F), rendered on first use and cached.
    const Glyph& glyph(unsigned char c) const;
    int text_width(std::string_view text) const;

private:
    FT_FaceRec_* m_face;
    int m_ascent = 0;
    int m_descent = 0;
    int m_average_width = 0;
    mutable std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

// The Unicode code point of an 8-bit character.
char32_t code_point(unsigned char c);

}  // namespace platform::gdi
