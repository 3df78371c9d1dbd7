// Tells an X11 window manager what kind of window an OS window is and which
// frame parts and functions it has, so it frames it as the window's styles ask.
#pragma once

#include <SDL.h>

#include "platform/backend/backend.h"

namespace platform::backend::sdl {

// Sets the window type and the Motif hints of an X11 window; nothing on
// other drivers. Called before the window is first shown.
void mark_window_kind(SDL_Window* window, WindowKind kind, const Decorations& decorations, bool resizable);

}  // namespace platform::backend::sdl
