// The classic look of window frames and captions, drawn into window pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::look {

// Pixel values of the classic 3-D palette.
gdi::Pixel face_pixel();
constexpr gdi::Pixel WHITE_PIXEL = 0xFFFFFF;
constexpr gdi::Pixel BLACK_PIXEL = 0x000000;
constexpr gdi::Pixel SHADOW_PIXEL = 0x808080;
constexpr gdi::Pixel ACTIVE_CAPTION_PIXEL = 0x000080;
constexpr gdi::Pixel INACTIVE_CAPTION_PIXEL = 0x808080;

void fill_pixels(gdi::Surface& surface, RECT rect, gdi::Pixel colour);
// A raised 3-D edge just inside rect.
void draw_raised_edge(gdi::Surface& surface, RECT rect);
// The outer frame of a window, border pixels wide (0: none).
void draw_window_frame(gdi::Surface& surface, int border, bool thick);
// What a caption shows besides its text; an empty rectangle leaves a part out.
struct CaptionParts {
    RECT icon_box{};  // the system menu's icon at the left
    RECT minimise_box{};
    RECT maximise_box{};
    RECT close_box{};
    bool minimise_enabled = true;
    bool maximise_enabled = true;
    bool maximised = false;  // the maximise box shows the restore picture
    // The window's icon (0xAARRGGBB rows), drawn fitted into icon_box; null
    // for a small plain window picture.
    const std::uint32_t* icon_argb = nullptr;
    int icon_width = 0;
    int icon_height = 0;
};
// The caption band with its text, icon and boxes.
void draw_caption(gdi::Surface& surface, RECT caption, const std::string& text, bool active, const CaptionParts& parts);
// The small bar a minimised window leaves on the screen: a raised face frame
// around an inactive caption with the icon and text.
void draw_minimised_bar(gdi::Surface& surface, const std::string& text, const CaptionParts& icon);
// Single-line text, left-aligned and centred vertically in rect; '&' marks a
// mnemonic when mnemonics is set (menus), otherwise it is shown as written (captions).
void draw_ui_text(gdi::Surface& surface, RECT rect, const std::string& text, COLORREF colour, bool bold,
                  bool mnemonics);
// Width in pixels of a label as draw_label draws it.
int ui_text_width(const std::string& text, bool bold);

}  // namespace platform::look
