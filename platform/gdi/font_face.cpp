// Glyph rendering with FreeType and the per-face glyph cache.

#include "platform/gdi/font_face.h"

#include "platform/portable/western_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::gdi {

// Renders 8-bit characters with FreeType and keeps each result in a 256-slot table, filled on
// first use. The constructor reads the size metrics and measures the letters, so the face must
// already have its pixel size, and those 52 glyphs are cached from the start. Glyph references
// stay valid until the FontFace is destroyed.
char32_t code_point(unsigned char c) { return portable::western_code_point(c); }

FontFace::FontFace(FT_FaceRec_* face) : m_face(face)
{
    const FT_Size_Metrics& metrics = face->size->metrics;
    // Metrics are in 1/64 pixel and round up: 705 gives (705 + 63) >> 6 = 12.
    m_ascent = static_cast<int>((metrics.ascender + 63) >> 6);
    m_descent = static_cast<int>((-metrics.descender + 63) >> 6);
    int total = 0;
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        total += glyph(c).advance + glyph(static_cast<unsigned char>(c + ('a' - 'A'))).advance;
    // Adding half of 52 rounds to nearest: a total of 390 (7.5) gives 8.
    m_average_width = (total + 26) / 52;
}

FontFace::~FontFace() { FT_Done_Face(m_face); }

const Glyph& FontFace::glyph(unsigned char c) const
{
    std::unique_ptr<Glyph>& slot = m_glyphs[c];
    if (slot)
        return *slot;
    // The slot is filled before loading, so a character that fails stays an empty glyph of zero
    // advance and is not tried again.
    slot = std::make_unique<Glyph>();
    if (FT_Load_Char(m_face, code_point(c), FT_LOAD_RENDER) != 0)
        return *slot;
    const FT_GlyphSlot g = m_face->glyph;
    const FT_Bitmap& bitmap = g->bitmap;
    slot->advance = static_cast<int>((g->advance.x + 32) >> 6);
    slot->left = g->bitmap_left;
    slot->top = g->bitmap_top;
    slot->width = static_cast<int>(bitmap.width);
    slot->rows = static_cast<int>(bitmap.rows);
    slot->coverage.resize(static_cast<std::size_t>(slot->width) * slot->rows);
    for (int y = 0; y < slot->rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < slot->width; ++x) {
            // One-bit rows hold the leftmost pixel in the high bit: x = 10 reads bit 5 of byte 1.
            const std::uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                           ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0)
                                           : row[x];
            slot->coverage[static_cast<std::size_t>(y) * slot->width + x] = value;
        }
    }
    return *slot;
}

int FontFace::text_width(std::string_view text) const
{
    int width = 0;
    for (const char c : text)
        width += glyph(static_cast<unsigned char>(c)).advance;
    return width;
}

}  // namespace platform::gdi
