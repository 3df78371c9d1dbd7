// Formatted text in a rectangle: line breaks, word wrap, alignment and
// '&' mnemonics.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_draw.h"

namespace platform {

using namespace platform::gdi;

namespace {

struct Line {
    std::size_t begin;
    std::size_t end;
    int width = 0;
};

// The text as shown: '&&' becomes '&', a single '&' disappears and marks the
// next character as the mnemonic; tabs expand to the next multiple of eight
// characters when asked.
std::string shown_text(std::string_view text, UINT format, std::vector<std::size_t>& mnemonics)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&' && !(format & DT_NOPREFIX)) {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            } else if (i + 1 < text.size()) {
                mnemonics.push_back(out.size());
            }
            continue;
        }
        if (c == '\t' && (format & DT_EXPANDTABS)) {
            const std::size_t column = out.size() - std::min(out.size(), out.find_last_of('\n') + 1);
            out.append(8 - column % 8, ' ');
            continue;
        }
        out += c;
    }
    return out;
}

bool is_break(char c) { return c == '\n' || c == '\r'; }

// Splits one paragraph (no breaks inside) into lines that fit width, between
// words; spaces at a wrap are dropped. A word wider than the box keeps a line
// of its own and is clipped.
void wrap_paragraph(const std::string& text, std::size_t begin, std::size_t end, const FontFace& face, int width,
                    std::vector<Line>& lines)
{
    const auto advance = [&](std::size_t i) { return face.glyph(static_cast<unsigned char>(text[i])).advance; };
    do {
        std::size_t cut = end;
        std::size_t fit = 0;  // 0: no space seen yet that ends a fitting line
        int used = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (text[i] == ' ' && i > begin && used <= width)
                fit = i;
            used += advance(i);
            if (used > width && fit) {
                cut = fit;
                break;
            }
            if (used > width && !fit) {
                // The first word does not fit: it ends at the next space.
                std::size_t word_end = i;
                while (word_end < end && text[word_end] != ' ')
                    ++word_end;
                cut = word_end;
                break;
            }
        }
        std::size_t shown_end = cut;
        while (cut < end && shown_end > begin && text[shown_end - 1] == ' ')
            --shown_end;
        int line_width = 0;
        for (std::size_t i = begin; i < shown_end; ++i)
            line_width += advance(i);
        lines.push_back({begin, shown_end, line_width});
        begin = cut;
        while (begin < end && text[begin] == ' ')
            ++begin;
    } while (begin < end);
}

// Splits into lines at LF, CR LF and CR (not in single-line mode), wrapping
// when asked. A break at the very end adds no empty line.
std::vector<Line> lay_out(const std::string& text, const FontFace& face, UINT format, int width)
{
    std::vector<Line> lines;
    const bool single = format & DT_SINGLELINE;
    const bool wrap = (format & DT_WORDBREAK) && !single;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && (single || !is_break(text[end])))
            ++end;
        if (wrap && end > pos)
            wrap_paragraph(text, pos, end, face, width, lines);
        else
            lines.push_back({pos, end, face.text_width(std::string_view(text).substr(pos, end - pos))});
        pos = end;
        if (pos < text.size() && text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    return lines;
}

}  // namespace

int DrawTextA(HDC hdc, const char* text, int length, RECT* rect, UINT format)
{
    const DeviceContext* dc = find_dc(hdc);
    if (!dc || !rect || !text)
        return 0;
    const std::string_view source(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
    const FontFace* face = selected_face(*dc);
    if (!face)
        return 0;
    std::vector<std::size_t> mnemonics;
    const std::string shown = shown_text(source, format, mnemonics);
    const int box_width = rect->right - rect->left;
    const std::vector<Line> lines = lay_out(shown, *face, format, box_width);
    const int line_height = face->height();
    const int height = static_cast<int>(lines.size()) * line_height;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, line.width);
        rect->right = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE) ? rect->left + std::max(box_width, widest)
                                                                           : rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect->top + (rect->bottom - rect->top - line_height) / 2;
    const RECT limit = (format & DT_NOCLIP)
                           ? RECT{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}
                           : RECT{dc->sx(rect->left), dc->sy(rect->top), dc->sx(rect->right), dc->sy(rect->bottom)};
    RECT changed{};
    for (const Line& line : lines) {
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (box_width - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - line.width;
        int underline = -1;
        for (const std::size_t m : mnemonics)
            if (m >= line.begin && m < line.end)
                underline = static_cast<int>(m - line.begin);
        const std::string_view part = std::string_view(shown).substr(line.begin, line.end - line.begin);
        changed = rect_union(changed, draw_text_run(*dc, x, y, part, limit, nullptr, underline));
        y += line_height;
    }
    report_change(*dc, changed);
    return height;
}

}  // namespace platform
