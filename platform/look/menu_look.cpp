// Menu bar titles, sunken while open, and drop-down lists with greyed
// (engraved) items, separators and a navy selection bar.
#include "platform/look/menu_look.h"

#include "platform/look/pixel_look.h"

namespace platform::look {

namespace {

// Paints the menu bar and the drop-down lists straight into surface pixels. Each title or line
// brings its own rectangle and state, so the painters walk their vector and work out no layout of
// their own. Item text splits at its first tab into a label and a key name, and popup_text_width
// splits it the same way, so a list sized from it has room for both columns.
constexpr int KEY_COLUMN_GAP = 20;
constexpr int KEY_RIGHT_MARGIN = 8;

RECT rect_shift(RECT r) { return {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}; }

// The item's text, with the key name after a tab right-aligned.
void draw_item_text(gdi::Surface& s, RECT rect, const std::string& text, COLORREF colour)
{
    const auto tab = text.find('\t');
    draw_ui_text(s, rect, text.substr(0, tab), colour, true);
    if (tab == std::string::npos) return;
    const std::string key = text.substr(tab + 1);
    const int right = rect.right - KEY_RIGHT_MARGIN;
    // The key name ends 8 pixels before the right edge: in a rectangle ending at 120, a name 30
    // wide takes 82 to 112.
    draw_ui_text(s, {right - ui_text_width(key), rect.top, right, rect.bottom}, key, colour, true);
}

}  // namespace

int popup_text_width(const std::string& text)
{
    const auto tab = text.find('\t');
    if (tab == std::string::npos) return ui_text_width(text);
    // The gap counts only when there is a tab: a label of 40 and a key name of 30 need 40 + 20 +
    // 30 = 90 pixels.
    return ui_text_width(text.substr(0, tab)) + KEY_COLUMN_GAP + ui_text_width(text.substr(tab + 1));
}

void draw_menu_bar(gdi::Surface& s, RECT bar, const std::vector<MenuBarTitle>& titles)
{
    fill_pixels(s, bar, face_pixel());
    for (const MenuBarTitle& t : titles) {
        if (t.selected) {
            // Dark top and left edges with white bottom and right ones make the title look sunken.
            // White is drawn last and so takes the corners they share.
            fill_pixels(s, {t.rect.left, t.rect.top, t.rect.right, t.rect.top + 1}, SHADOW_PIXEL);
            fill_pixels(s, {t.rect.left, t.rect.top, t.rect.left + 1, t.rect.bottom}, SHADOW_PIXEL);
            fill_pixels(s, {t.rect.left, t.rect.bottom - 1, t.rect.right, t.rect.bottom}, WHITE_PIXEL);
            fill_pixels(s, {t.rect.right - 1, t.rect.top, t.rect.right, t.rect.bottom}, WHITE_PIXEL);
        }
        RECT text = t.rect;
        // The text moves one pixel right and down together with the sunken edge.
        text.left += 6 + (t.selected ? 1 : 0);
        text.top += t.selected ? 1 : 0;
        draw_ui_text(s, text, t.text, RGB(0, 0, 0), true);
    }
}

void draw_popup(gdi::Surface& s, const std::vector<PopupLine>& lines)
{
    fill_pixels(s, {0, 0, s.width, s.height}, face_pixel());
    draw_raised_edge(s, {0, 0, s.width, s.height});
    for (const PopupLine& line : lines) {
        if (line.separator) {
            // The groove is a dark row above a white one, in the middle of the line: for a
            // rectangle from 20 to 28 they are rows 23 and 24.
            const int y = (line.rect.top + line.rect.bottom) / 2 - 1;
            fill_pixels(s, {line.rect.left + 1, y, line.rect.right - 1, y + 1}, SHADOW_PIXEL);
            fill_pixels(s, {line.rect.left + 1, y + 1, line.rect.right - 1, y + 2}, WHITE_PIXEL);
            continue;
        }
        if (line.selected) fill_pixels(s, line.rect, SELECTION_PIXEL);
        RECT text = line.rect;
        text.left += 18;
        if (line.grayed) {
            // The white copy, one pixel right and down, must come first so that the grey text
            // covers it and only an engraved rim shows. On the selection bar the grey text stands
            // alone.
            if (!line.selected) draw_item_text(s, rect_shift(text), line.text, RGB(255, 255, 255));
            draw_item_text(s, text, line.text, RGB(128, 128, 128));
        } else {
            draw_item_text(s, text, line.text, line.selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
    }
}

}  // namespace platform::look
