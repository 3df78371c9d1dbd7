// Classic frames and captions: 3-D edges, a navy caption when active, the
// window's icon, minimise, maximise or restore boxes and a close box with a
// cross; and the bar a minimised window leaves.
#include "platform/look/frame_look.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

namespace platform::look {

namespace {

constexpr const char* UI_FACE = "MS Sans Serif";
constexpr int UI_POINTS = 8;

HFONT ui_font(bool bold)
{
    static HFONT normal = create_point_font(UI_FACE, UI_POINTS, false);
    static HFONT heavy = create_point_font(UI_FACE, UI_POINTS, true);
    return bold ? heavy : normal;
}

void hline(gdi::Surface& s, int x0, int x1, int y, gdi::Pixel c) { fill_pixels(s, {x0, y, x1, y + 1}, c); }
void vline(gdi::Surface& s, int x, int y0, int y1, gdi::Pixel c) { fill_pixels(s, {x, y0, x + 1, y1}, c); }

}  // namespace

gdi::Pixel face_pixel() { return gdi::pixel_from_colorref(GetSysColor(COLOR_BTNFACE)); }

void fill_pixels(gdi::Surface& surface, RECT rect, gdi::Pixel colour)
{
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    rect.right = std::min<LONG>(rect.right, surface.width);
    rect.bottom = std::min<LONG>(rect.bottom, surface.height);
    for (int y = rect.top; y < rect.bottom; ++y) std::fill(surface.row(y) + rect.left, surface.row(y) + rect.right, colour);
}

void draw_raised_edge(gdi::Surface& s, RECT r)
{
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    hline(s, r.left, r.right, r.top, WHITE_PIXEL);
    vline(s, r.left, r.top, r.bottom, WHITE_PIXEL);
    hline(s, r.left, r.right, r.bottom - 1, BLACK_PIXEL);
    vline(s, r.right - 1, r.top, r.bottom, BLACK_PIXEL);
    if (r.right - r.left > 3 && r.bottom - r.top > 3) {
        hline(s, r.left + 1, r.right - 1, r.bottom - 2, SHADOW_PIXEL);
        vline(s, r.right - 2, r.top + 1, r.bottom - 1, SHADOW_PIXEL);
    }
}

void draw_window_frame(gdi::Surface& s, int border, bool thick)
{
    if (border <= 0) return;
    const RECT all{0, 0, s.width, s.height};
    if (border == 1) {
        hline(s, 0, s.width, 0, BLACK_PIXEL);
        hline(s, 0, s.width, s.height - 1, BLACK_PIXEL);
        vline(s, 0, 0, s.height, BLACK_PIXEL);
        vline(s, s.width - 1, 0, s.height, BLACK_PIXEL);
        return;
    }
    const gdi::Pixel face = face_pixel();
    for (int i = 0; i < border; ++i) {
        hline(s, i, s.width - i, i, face);
        hline(s, i, s.width - i, s.height - 1 - i, face);
        vline(s, i, i, s.height - i, face);
        vline(s, s.width - 1 - i, i, s.height - i, face);
    }
    // The outer edge is raised; a sizing frame shows one more face-coloured row.
    RECT edge = all;
    hline(s, edge.left, edge.right, edge.top, face);
    draw_raised_edge(s, edge);
    (void)thick;
}

namespace {

void draw_box(gdi::Surface& s, RECT box)
{
    fill_pixels(s, box, face_pixel());
    draw_raised_edge(s, box);
}

// A window outline with a two-pixel title edge, as the maximise and restore pictures use.
void window_glyph(gdi::Surface& s, RECT r, gdi::Pixel c)
{
    fill_pixels(s, {r.left, r.top, r.right, r.top + 2}, c);
    fill_pixels(s, {r.left, r.bottom - 1, r.right, r.bottom}, c);
    fill_pixels(s, {r.left, r.top, r.left + 1, r.bottom}, c);
    fill_pixels(s, {r.right - 1, r.top, r.right, r.bottom}, c);
}

enum class Glyph { Minimise, Maximise, Restore };

void draw_glyph(gdi::Surface& s, RECT box, Glyph glyph, gdi::Pixel c, int shift)
{
    const int l = box.left + shift;
    const int t = box.top + shift;
    switch (glyph) {
    case Glyph::Minimise:
        fill_pixels(s, {l + 4, t + 9, l + 10, t + 11}, c);
        break;
    case Glyph::Maximise:
        window_glyph(s, {l + 3, t + 2, l + 12, t + 11}, c);
        break;
    case Glyph::Restore:
        window_glyph(s, {l + 6, t + 2, l + 12, t + 8}, c);
        fill_pixels(s, {l + 4, t + 7, l + 8, t + 10}, face_pixel());
        window_glyph(s, {l + 3, t + 5, l + 9, t + 11}, c);
        break;
    }
}

void draw_caption_box(gdi::Surface& s, RECT box, Glyph glyph, bool enabled)
{
    if (box.right <= box.left) return;
    draw_box(s, box);
    if (enabled) {
        draw_glyph(s, box, glyph, BLACK_PIXEL, 0);
    } else {
        draw_glyph(s, box, glyph, WHITE_PIXEL, 1);
        draw_glyph(s, box, glyph, SHADOW_PIXEL, 0);
    }
}

// The window's icon fitted into box by nearest pixels, or a small plain window.
void draw_icon(gdi::Surface& s, RECT box, const CaptionParts& parts)
{
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    if (!parts.icon_argb || parts.icon_width <= 0 || parts.icon_height <= 0) {
        const RECT r{box.left + 1, box.top + 2, box.right - 1, box.bottom - 2};
        fill_pixels(s, r, WHITE_PIXEL);
        fill_pixels(s, {r.left, r.top, r.right, r.top + 3}, ACTIVE_CAPTION_PIXEL);
        window_glyph(s, r, BLACK_PIXEL);
        return;
    }
    for (int y = 0; y < h; ++y) {
        const int sy = y * parts.icon_height / h;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = parts.icon_argb[sy * parts.icon_width + x * parts.icon_width / w];
            if ((argb >> 24) >= 0x80) fill_pixels(s, {box.left + x, box.top + y, box.left + x + 1, box.top + y + 1}, argb & 0xFFFFFF);
        }
    }
}

}  // namespace

void draw_caption(gdi::Surface& s, RECT caption, const std::string& text, bool active, const CaptionParts& parts)
{
    fill_pixels(s, caption, active ? ACTIVE_CAPTION_PIXEL : INACTIVE_CAPTION_PIXEL);
    draw_icon(s, parts.icon_box, parts);
    LONG text_right = caption.right;
    for (const RECT& box : {parts.minimise_box, parts.maximise_box, parts.close_box}) {
        if (box.right > box.left) text_right = std::min(text_right, box.left);
    }
    const LONG text_left = parts.icon_box.right > parts.icon_box.left ? parts.icon_box.right + 2 : caption.left + 3;
    draw_ui_text(s, {text_left, caption.top, text_right - 2, caption.bottom}, text,
                 active ? RGB(255, 255, 255) : RGB(192, 192, 192), true, false);
    draw_caption_box(s, parts.minimise_box, Glyph::Minimise, parts.minimise_enabled);
    draw_caption_box(s, parts.maximise_box, parts.maximised ? Glyph::Restore : Glyph::Maximise, parts.maximise_enabled);
    const RECT closeBox = parts.close_box;
    if (closeBox.right <= closeBox.left) return;
    draw_box(s, closeBox);
    // The cross: two diagonals two pixels thick in the middle of the box.
    const int cx = (closeBox.left + closeBox.right) / 2 - 1;
    const int cy = (closeBox.top + closeBox.bottom) / 2 - 1;
    for (int d = -3; d <= 3; ++d) {
        fill_pixels(s, {cx + d, cy + d, cx + d + 2, cy + d + 1}, BLACK_PIXEL);
        fill_pixels(s, {cx - d, cy + d, cx - d + 2, cy + d + 1}, BLACK_PIXEL);
    }
}

void draw_minimised_bar(gdi::Surface& s, const std::string& text, const CaptionParts& icon)
{
    fill_pixels(s, {0, 0, s.width, s.height}, face_pixel());
    draw_raised_edge(s, {0, 0, s.width, s.height});
    const RECT caption{3, 3, s.width - 3, s.height - 3};
    CaptionParts parts;
    parts.icon_box = {caption.left + 1, caption.top + 1, caption.left + 17, caption.bottom - 1};
    parts.icon_argb = icon.icon_argb;
    parts.icon_width = icon.icon_width;
    parts.icon_height = icon.icon_height;
    draw_caption(s, caption, text, false, parts);
}

void draw_ui_text(gdi::Surface& s, RECT rect, const std::string& text, COLORREF colour, bool bold, bool mnemonics)
{
    if (text.empty()) return;
    HDC dc = gdi::create_surface_dc(&s, {0, 0}, rect);
    if (!dc) return;
    SelectObject(dc, ui_font(bold));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | (mnemonics ? 0 : DT_NOPREFIX);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    gdi::destroy_surface_dc(dc);
}

int ui_text_width(const std::string& text, bool bold)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    gdi::Surface scratch(1, 1);
    HDC dc = gdi::create_surface_dc(&scratch, {0, 0}, {0, 0, 1, 1});
    SIZE size{};
    if (dc) {
        SelectObject(dc, ui_font(bold));
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        gdi::destroy_surface_dc(dc);
    }
    // Until text can be measured, assume the dialog font's average width.
    if (size.cx <= 0) size.cx = 6 * static_cast<int>(shown.size());
    return size.cx;
}

}  // namespace platform::look
