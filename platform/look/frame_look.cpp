// Classic frames and captions in window pixels.
#include "platform/look/frame_look.h"

#include <algorithm>

#include "platform/gdi/rect.h"
#include "platform/look/pixel_look.h"

namespace platform::look {

namespace {

// Ends are excluded, as in RECT: a line from 0 to 10 fills pixels 0 to 9.
void hline(gdi::Surface& s, int x0, int x1, int y, gdi::Pixel c) { fill_pixels(s, {x0, y, x1, y + 1}, c); }
void vline(gdi::Surface& s, int x, int y0, int y1, gdi::Pixel c) { fill_pixels(s, {x, y0, x + 1, y1}, c); }

// A window outline with a two-pixel title edge, as the maximise and restore pictures show.
void window_glyph(gdi::Surface& s, RECT r, gdi::Pixel c)
{
    fill_pixels(s, {r.left, r.top, r.right, r.top + 2}, c);
    hline(s, r.left, r.right, r.bottom - 1, c);
    vline(s, r.left, r.top, r.bottom, c);
    vline(s, r.right - 1, r.top, r.bottom, c);
}

enum class Glyph { Minimise, Maximise, Restore, Close };

// All offsets count from the box's top left corner. shift moves the whole picture right and down,
// which draw_box uses for the white copy of a disabled glyph.
void draw_glyph(gdi::Surface& s, RECT box, Glyph glyph, gdi::Pixel c, int shift)
{
    const int l = box.left + shift;
    const int t = box.top + shift;
    switch (glyph) {
    case Glyph::Minimise: fill_pixels(s, {l + 4, t + 9, l + 10, t + 11}, c); break;
    case Glyph::Maximise: window_glyph(s, {l + 3, t + 2, l + 12, t + 11}, c); break;
    case Glyph::Restore:
        window_glyph(s, {l + 6, t + 2, l + 12, t + 8}, c);
        // Clears the inside of the front window, 4 by 3 pixels, before its outline is drawn;
        // otherwise the corner of the window behind would show through.
        fill_pixels(s, {l + 4, t + 7, l + 8, t + 10}, face_pixel());
        window_glyph(s, {l + 3, t + 5, l + 9, t + 11}, c);
        break;
    case Glyph::Close:
        // Two diagonals two pixels thick across the middle of the box.
        for (int d = 0; d < 7; ++d) {
            // Row d = 0 has its two strokes at columns 4 and 10, d = 3 has both at 7 where they
            // cross, and d = 6 has them swapped at 10 and 4.
            fill_pixels(s, {l + 4 + d, t + 3 + d, l + 6 + d, t + 4 + d}, c);
            fill_pixels(s, {l + 10 - d, t + 3 + d, l + 12 - d, t + 4 + d}, c);
        }
        break;
    }
}

void draw_box(gdi::Surface& s, RECT box, Glyph glyph, bool enabled)
{
    // An empty box stands for a button the caption does not have.
    if (rect_empty(box)) return;
    fill_pixels(s, box, face_pixel());
    draw_raised_edge(s, box);
    if (enabled) {
        draw_glyph(s, box, glyph, BLACK_PIXEL, 0);
    } else {
        // White goes first, a pixel right and down, so that the grey glyph lies over it and looks
        // engraved.
        draw_glyph(s, box, glyph, WHITE_PIXEL, 1);
        draw_glyph(s, box, glyph, SHADOW_PIXEL, 0);
    }
}

// The window's icon fitted into box by nearest pixels; its half-transparent
// pixels are left out, as a two-colour mask leaves them.
void draw_icon(gdi::Surface& s, RECT box, const CaptionParts& parts)
{
    const int w = rect_width(box);
    const int h = rect_height(box);
    // Also keeps the divisions below from dividing by zero.
    if (w <= 0 || h <= 0 || !parts.icon_argb || parts.icon_width <= 0 || parts.icon_height <= 0) return;
    for (int y = 0; y < h; ++y) {
        // Whole-number scaling: a 32-pixel icon in a 16-pixel box takes source row 10 for row 5.
        // As y stays below h, the result stays below the icon's height.
        const int sy = y * parts.icon_height / h;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = parts.icon_argb[sy * parts.icon_width + x * parts.icon_width / w];
            // The top byte is the alpha. From 128 up the pixel is drawn solid, without blending;
            // below that the caption's background stays.
            if ((argb >> 24) >= 0x80)
                fill_pixels(s, {box.left + x, box.top + y, box.left + x + 1, box.top + y + 1}, argb & 0xFFFFFF);
        }
    }
}

}  // namespace

// The frame lies along the edges of the whole surface and leaves the inside alone. A border of 0
// or less draws nothing, 1 gives a plain black outline, and anything wider gives the 3-D frame.
void draw_window_frame(gdi::Surface& s, int border)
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
    // Draws one ring for each pixel of the border, each a pixel further in.
    for (int i = 0; i < border; ++i) {
        hline(s, i, s.width - i, i, face);
        hline(s, i, s.width - i, s.height - 1 - i, face);
        vline(s, i, i, s.height - i, face);
        vline(s, s.width - 1 - i, i, s.height - i, face);
    }
    // Light and black outside, white and grey inside.
    const RECT inner = rect_inset(all, 1, 1);
    // These lines go over the rings, so they must follow the loop. The outermost top and left
    // lines keep the face colour as the light side.
    hline(s, inner.left, inner.right - 1, inner.top, WHITE_PIXEL);
    vline(s, inner.left, inner.top, inner.bottom - 1, WHITE_PIXEL);
    hline(s, inner.left, inner.right, inner.bottom - 1, SHADOW_PIXEL);
    vline(s, inner.right - 1, inner.top, inner.bottom, SHADOW_PIXEL);
    hline(s, 0, s.width, s.height - 1, BLACK_PIXEL);
    vline(s, s.width - 1, 0, s.height, BLACK_PIXEL);
}

void draw_caption(gdi::Surface& s, RECT caption, const std::string& text, bool active, const CaptionParts& parts)
{
    fill_pixels(s, caption, active ? ACTIVE_CAPTION_PIXEL : INACTIVE_CAPTION_PIXEL);
    draw_icon(s, parts.icon_box, parts);
    LONG text_right = caption.right;
    // The text ends before the leftmost button present, whatever their order. With boxes starting
    // at 150, 166 and 182, text_right is 150 and the text stops at 148.
    for (const RECT& box : {parts.minimise_box, parts.maximise_box, parts.close_box})
        if (!rect_empty(box)) text_right = std::min(text_right, box.left);
    // Without an icon the text starts two pixels from the caption's left side, otherwise two
    // pixels after the icon.
    const LONG text_left = rect_empty(parts.icon_box) ? caption.left + 2 : parts.icon_box.right + 2;
    draw_ui_text(s, {text_left, caption.top, text_right - 2, caption.bottom}, text,
                 active ? RGB(255, 255, 255) : RGB(192, 192, 192), false, true);
    draw_box(s, parts.minimise_box, Glyph::Minimise, parts.minimise_enabled);
    // A maximised window shows the restore picture in the same box.
    draw_box(s, parts.maximise_box, parts.maximised ? Glyph::Restore : Glyph::Maximise, parts.maximise_enabled);
    draw_box(s, parts.close_box, Glyph::Close, true);
}

}  // namespace platform::look
