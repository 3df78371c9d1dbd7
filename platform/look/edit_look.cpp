// Draws an edit control.
#include "platform/look/edit_look.h"

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {

// Expects advance to be set whenever there are characters to show, and each line's end to lie
// within chars.
void draw_edit(HDC hdc, const EditPicture& picture)
{
    const RECT& area = picture.text;
    const int height = picture.line_height;
    fill(hdc, picture.inner, picture.read_only || !picture.enabled ? face() : field());
    if (picture.bordered)
        draw_edge(hdc, picture.client, Edge::Field);

    const int old_mode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF normal_colour = picture.enabled ? field_text() : grey_text();
    for (const EditLinePicture& line : picture.lines) {
        int x = picture.left;
        for (std::size_t pos = line.start; pos < line.end && x < area.right; ++pos) {
            const char c = picture.chars[pos];
            // The cast keeps characters above 127 from becoming a negative index where char is
            // signed.
            const int advance = (*picture.advance)[static_cast<unsigned char>(c)];
            // Characters wholly left of the area are not drawn, yet x still moves past them, so a
            // line scrolled sideways keeps its positions. One that is partly inside is drawn and
            // clipped.
            if (x + advance > area.left) {
                const bool selected = pos >= picture.selection_start && pos < picture.selection_end;
                if (selected)
                    fill(hdc, rect_intersect(make_rect(x, line.top, x + advance, line.top + height), area),
                         selection());
                SetTextColor(hdc, selected ? selection_text() : normal_colour);
                // A tab has a width and a selection background but no glyph to draw.
                if (c != '\t')
                    ExtTextOutA(hdc, x, line.top, ETO_CLIPPED, &area, &picture.chars[pos], 1, nullptr);
            }
            x += advance;
        }
    }
    SetBkMode(hdc, old_mode);

    if (picture.caret) {
        const POINT at = *picture.caret;
        // The caret is one pixel wide and a line high; whatever part has scrolled out of the text
        // area is cut off.
        fill(hdc, rect_intersect(make_rect(at.x, at.y, at.x + 1, at.y + height), area), field_text());
    }
    if (picture.bar)
        draw_vertical_scroll_bar(hdc, *picture.bar);
}

}  // namespace platform::look
