// The composed screen: the top-level windows' pixels laid over the desktop in
// z-order, recomposed where something changed and handed to the backend.
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::win {

struct Window;

// The screen's size in the layer's pixels.
SIZE screen_size();
// The composed screen's pixels, brought up to date.
const gdi::Surface& screen();
void resize_screen_surface(int width, int height);
void mark_screen_dirty(const RECT& screenRect);
// rect is relative to the top-level window's own top left corner.
void mark_window_dirty(const Window& topLevel, const RECT& rect);
// Brings the screen's pixels up to date.
void compose_screen();
// Composes and hands the screen to the backend when it changed.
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
// True when the backend shows each top-level window in an OS window of its
// own: the OS draws captions and frames and keeps minimised windows.
bool windows_shown_apart();

}  // namespace platform::win
