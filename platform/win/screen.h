// The composed screen: the top-level windows' pixels laid over the desktop in
// z-order, recomposed where something changed and handed to the backend.
#pragma once

#include <optional>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::win {

struct Window;

gdi::Surface& screen();
void resize_screen_surface(int width, int height);
void mark_screen_dirty(const RECT& screenRect);
// rect is relative to the top-level window's own top left corner.
void mark_window_dirty(const Window& topLevel, const RECT& rect);
// Brings the screen's pixels up to date.
void compose_screen();
// Composes and hands the screen to the backend when it changed.
void present_screen();
// Called after each drawing operation: presents at least every 30 ms while
// the program draws without waiting for messages, and reads input then.
void note_drawing(const gdi::Surface* target, const RECT& changed);
// A screen resize read while something is drawing would replace pixels still
// in use: it is kept here (true) and taken at the next look at the queue.
bool defer_resize_while_drawing(int width, int height);
std::optional<SIZE> take_deferred_resize();
// A picture drawn above every window (an open drop-down menu); null removes it.
void set_overlay(const gdi::Surface* surface, POINT at);

}  // namespace platform::win
