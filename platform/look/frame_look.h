// The classic window frame and caption, drawn into a window's own pixels for
// a desktop that draws none: 3-D edges, a navy caption when active with its
// text in bold, the window's icon, and minimise, maximise or restore and
// close boxes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::look {

constexpr gdi::Pixel ACTIVE_CAPTION_PIXEL = 0x000080;
constexpr gdi::Pixel INACTIVE_CAPTION_PIXEL = 0x808080;

// The frame around the whole surface, border pixels wide: a black line for
// a one-pixel border, else a raised edge with face-coloured rows inside it.
void draw_window_frame(gdi::Surface& surface, int border);

// What a caption shows besides its text, in surface pixels; an empty
// rectangle leaves a part out.
struct CaptionParts {
    RECT icon_box{};
    RECT minimise_box{};
    RECT maximise_box{};
    RECT close_box{};
    bool minimise_enabled = true;
    bool maximise_enabled = true;
    bool maximised = false;  // the maximise box shows the restore picture
    // The window's icon (0xAARRGGBB rows), fitted into icon_box; null for none.
    const std::uint32_t* icon_argb = nullptr;
    int icon_width = 0;
    int icon_height = 0;
};

// The caption band with its text, icon and boxes.
void draw_caption(gdi::Surface& surface, RECT caption, const std::string& text, bool active, const CaptionParts& parts);

}  // namespace platform::look
