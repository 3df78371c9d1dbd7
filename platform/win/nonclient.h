// The frame, caption and menu bar around a top-level window's client area:
// their sizes, where the client area lies, and what a point hits. The window
// manager draws frame and caption around the window shown apart; the layer
// keeps their sizes, so window rectangles mean what they always meant, draws
// the menu bar, and draws frame and caption too for a desktop that draws
// none, where the OS window shows them.
#pragma once

#include "platform/types.h"

namespace platform::win {

struct Window;

constexpr int CAPTION_HEIGHT = 18;
constexpr int MENU_BAR_HEIGHT = 19;

struct FrameMetrics {
    int border = 0;
    int caption = 0;
    int menu = 0;
};

FrameMetrics frame_metrics(DWORD style, bool hasMenu);
FrameMetrics frame_metrics(const Window& window);
// Window size for a client size, frame, caption and menu bar added.
SIZE window_size_for_client(DWORD style, bool hasMenu, int clientWidth, int clientHeight);
// The client area relative to the window's top left (children: the whole window).
RECT client_in_window(const Window& window);
// Where a window's client area lies in its top-level window's pixels, clipped
// by every ancestor's client area.
POINT client_origin_in_surface(const Window& window);
RECT client_clip_in_surface(const Window& window);

// The caption and the parts on it, in window coordinates; a part the
// window's styles leave out is empty.
struct CaptionLayout {
    RECT caption{};
    RECT icon{};  // the system menu's
    RECT minimise_box{};
    RECT maximise_box{};
    RECT close_box{};
};
CaptionLayout caption_layout(const Window& topLevel);

// The caption's parts are hit only where the OS window shows them.
enum class Hit { Nowhere, Client, MenuBar, Frame, Caption, SystemIcon, MinimiseBox, MaximiseBox, CloseBox };
RECT menu_bar_rect(const Window& topLevel);  // window coordinates
Hit hit_test(const Window& topLevel, POINT screenPoint);

// Redraws frame, caption and menu bar into the window's pixels and hands the
// window to the display again (its caption or active state may have changed).
void draw_nonclient(Window& topLevel);

}  // namespace platform::win
