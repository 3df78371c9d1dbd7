// Draws a list box.
#include "platform/look/list_box_look.h"

#include <algorithm>

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {

// Paints from back to front: the field colour, the border, the lines from the first one on show
// downwards, the focus frame and last the scroll bar, if the picture has one. All state comes in
// with the picture and nothing is kept between calls. The items pointer must point to a vector,
// even an empty one, because it is read without a check.
void draw_list_box(HDC hdc, const ListBoxPicture& picture)
{
    const RECT& rows = picture.rows;
    const int height = picture.row_height;
    fill(hdc, picture.inner, field());
    if (picture.bordered)
        draw_edge(hdc, picture.client, Edge::Field);

    const std::vector<std::string>& items = *picture.items;
    const int count = static_cast<int>(items.size());
    const int old_mode = SetBkMode(hdc, TRANSPARENT);
    for (int index = picture.first; index < count; ++index) {
        const int top = rows.top + (index - picture.first) * height;
        if (top >= rows.bottom)
            break;
        // The bottom line may show only in part. With rows from 0 to 30 and a height of 13, the
        // third line starts at 26 and its rectangle stops at 30, to which ETO_CLIPPED cuts the
        // text.
        RECT row = make_rect(rows.left, top, rows.right, std::min(top + height, rows.bottom));
        const bool selected = index == picture.selection;
        if (selected)
            fill(hdc, row, selection());
        SetTextColor(hdc, !picture.enabled ? grey_text() : selected ? selection_text() : field_text());
        const std::string& text = items[static_cast<std::size_t>(index)];
        // Drawn as it stands: an '&' in a line is shown, not taken as a mnemonic.
        ExtTextOutA(hdc, row.left + 2, top, ETO_CLIPPED, &row, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    }
    SetBkMode(hdc, old_mode);

    if (picture.focused && count > 0) {
        const int index = std::max(picture.selection, 0);
        const int top = rows.top + (index - picture.first) * height;
        if (index >= picture.first && top < rows.bottom)
            focus_frame(hdc, make_rect(rows.left, top, rows.right, std::min(top + height, rows.bottom)));
    }
    if (picture.bar)
        draw_vertical_scroll_bar(hdc, *picture.bar);
}

}  // namespace platform::look
