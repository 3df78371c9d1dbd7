// The shared-memory files SDL's Wayland driver makes for cursor pictures.
#pragma once

namespace platform::backend::sdl {

// Removes the names of the cursor files SDL has made and this process still
// maps (SDL 2.26 never removes them): each picture stays in memory for as long
// as its cursor lives, and nothing is left in XDG_RUNTIME_DIR after the run.
void unlink_cursor_files();

}  // namespace platform::backend::sdl
