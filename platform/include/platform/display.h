// Showing a program on the real screen.
#pragma once

namespace platform {

// Opens the program's window on the desktop and makes it the display. False,
// with the reason on stderr, when no display can be reached.
bool open_screen_display();

}  // namespace platform
