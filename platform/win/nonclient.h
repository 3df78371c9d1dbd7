// The frame, caption and menu bar around a top-level window's client area:
// their sizes, where the client area lies, and what a point hits.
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
    bool close_box = false;
    bool min_max_boxes = false;  // both show when either style asks for one
    bool icon = false;           // the system menu's icon at the caption's left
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

enum class Hit { Nowhere, Client, Caption, CloseBox, MinimiseBox, MaximiseBox, SystemIcon, MenuBar, Border, Minimised };
RECT caption_rect(const Window& topLevel);    // window coordinates
RECT close_box_rect(const Window& topLevel);  // window coordinates
RECT minimise_box_rect(const Window& topLevel);  // window coordinates
RECT maximise_box_rect(const Window& topLevel);  // window coordinates
RECT system_icon_rect(const Window& topLevel);   // window coordinates
RECT menu_bar_rect(const Window& topLevel);   // window coordinates
Hit hit_test(const Window& topLevel, POINT screenPoint);

// Redraws frame, caption and menu bar into the window's pixels.
void draw_nonclient(Window& topLevel);

// A minimised window shows as a small bar along the bottom of the screen,
// left to right in the order the windows were made; empty when not minimised.
RECT minimised_bar_rect(const Window& topLevel);  // screen coordinates
// Draws the bar's pixels (kept in the window) and marks its place for the screen.
void draw_minimised_bar(Window& topLevel);
// A window went into or out of the minimised state: the bars may have moved.
void minimised_bars_moved();

}  // namespace platform::win
