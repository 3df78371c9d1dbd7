// Whether a window manager looks after the OS windows.
#pragma once

#include <SDL.h>

namespace platform::backend::sdl {

// True when a window manager runs on the window's display (on X11: one
// holds the screen's WM_Sn selection; other systems always have one). Without
// one, windows stay exactly where they are put and nobody maximises them or
// moves the keyboard focus.
bool window_manager_runs(SDL_Window* window);

// On X11: a request that names an OS window the server no longer has (one
// just closed, while a late request for it was on its way) is reported on
// stderr and the program goes on, where Xlib would end it. Every other X
// error ends it as before.
void survive_vanished_windows();

}  // namespace platform::backend::sdl
