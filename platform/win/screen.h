// The screen the top-level windows lie on: what changed on it, and the
// windows handed to the display, each apart, when something did.
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::win {

struct Window;

struct ScreenState {
    int width = 0;  // set with the display
    int height = 0;
    // What changed since the last present: not cut to the screen, as
    // windows may reach beyond it.
    RECT dirty{};
    std::int64_t last_present_ms = 0;
    const gdi::Surface* overlay = nullptr;
    POINT overlay_at{};
    HWND overlay_owner = nullptr;
    bool window_shown = false;
};

// The screen's size in the layer's pixels.
SIZE screen_size();
void set_screen_size(int width, int height);
void mark_screen_dirty(const RECT& screenRect);
// rect is relative to the top-level window's own top left corner.
void mark_window_dirty(const Window& topLevel, const RECT& rect);
// Hands the windows to the display when something changed.
void present_screen();
// Called after each drawing operation: while the program draws without
// reading messages, presents at least every 30 ms and keeps the OS window
// alive; input that arrives meanwhile waits for the next look at the queue.
void note_drawing(const gdi::Surface* target, const RECT& changed);
// A pause of the program (Sleep, the wait for the next second): shows what
// was drawn and keeps the OS window alive until the layer's clock reaches ms.
void pause_until(std::int64_t ms);
// A picture drawn above every window (an open drop-down menu of owner's);
// null removes it.
void set_overlay(const gdi::Surface* surface, POINT at, HWND owner);

}  // namespace platform::win
