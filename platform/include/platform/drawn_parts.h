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

// A push button the program draws itself: what it shows, what more there is
// to say of it, whether the program's own keyboard focus is on it, and the
// message (with wParam) its action posts to the window, as pressing it does.
struct DrawnButton {
    RECT rect{};
    const char* name = "";
    const char* description = "";
    bool focused = false;
    UINT message = 0;
    WPARAM wParam = 0;
};
// Described again with the same message and wParam, the button takes the new
// name, place and focus; the focus coming to it is told as the window's focus.
void describe_drawn_button(HWND window, const DrawnButton& button);
// The window's drawn buttons are gone from it (the reading has left).
void forget_drawn_buttons(HWND window);

// What a control says beyond its text, e.g. what a button stands for.
void describe_control(HWND control, const char* description);

}  // namespace platform
