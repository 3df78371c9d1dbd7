// Showing a program on the real screen.
#pragma once

namespace platform {

// Opens the program's display on the desktop: each of its windows will be a
// window of the desktop. scale enlarges everything shown 1 to 3 times (0: as
// ZARKANE_SCALE in the environment says, which also wins over scale, else as
// the display's pixel density asks). False, with the reason on stderr, when
// no display can be reached.
bool open_screen_display(int scale = 0);

// The program's name as assistive technology (a screen reader) hears it,
// given before the display opens; without it, the executable's file name.
void set_application_name(const char* name);

// On the desktop a termination request of the system (SIGTERM, SIGINT or
// SIGHUP) ends the program within a second, wherever it waits or draws:
// without a message to any window, so nothing is asked and nothing more is
// written. The process then ends with code (0 until set).
void set_termination_exit_code(int code);

// A scale of 1 to 3 written as text; 0 for an empty text, and for any other
// after a message on stderr naming from, where the text came from.
int parse_display_scale(const char* text, const char* from);

}  // namespace platform
