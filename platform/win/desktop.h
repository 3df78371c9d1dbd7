// The window manager's desktop: z-order of the top-level windows, focus,
// activation, capture and the pointer.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::win {

struct Desktop {
    std::vector<HWND> z_order;  // top-level windows, topmost first
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HWND program_window = nullptr;  // the first top-level window: its caption and icon are the OS window's
    HWND loop_window = nullptr;     // the window whose messages the program's latest GetMessageA took (null: all)
    POINT pointer{};
    HCURSOR shown_cursor = nullptr;
    bool cursor_shown_once = false;
};

Desktop& desktop();
// Registers the built-in classes and hooks the drawing code; runs once in
// each world.
void ensure_started();

}  // namespace platform::win
