// What the program draws itself, under Windows: its screen readers read the
// real controls through Windows' own accessibility, and a picture or bar
// the program paints is pixels to them, as in any Win32 program that paints
// its own. The descriptions are taken and need nothing more here.
#include "platform/win32/win32.h"

namespace platform {

void describe_drawn_picture(HWND, const RECT&, const char*) {}

void describe_drawn_progress(HWND, const RECT&, int, int) {}

}  // namespace platform
