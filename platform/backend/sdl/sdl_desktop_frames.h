// Whether the desktop draws an OS window's frame and title bar, asked of
// each OS window as it is made.
#pragma once

#include <SDL.h>

namespace platform::backend::sdl {

// True on X11 (the window manager's frames, as ever), and on a Wayland
// compositor that offers to draw frames (xdg-decoration, as KDE and wlroots
// desktops do): SDL then asks it to for every framed window. False on one
// that offers none (weston, GNOME), where a window has only what it draws.
bool desktop_draws_frame(SDL_Window* window);

}  // namespace platform::backend::sdl
