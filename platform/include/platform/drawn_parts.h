// What the program draws itself, told to assistive technology (a screen
// reader), which otherwise knows only the windows and their controls.
#pragma once

#include "platform/types.h"

namespace platform {

// The picture drawn at rect (the window's client coordinates) shows what
// name says, in the program's words; described again at the same place, it
// takes the new name. The description goes with the window.
void describe_drawn_picture(HWND window, const RECT& rect, const char* name);
// The progress bar drawn at rect of the window has come to value of maximum.
void describe_drawn_progress(HWND window, const RECT& rect, int value, int maximum);

}  // namespace platform
