// What the program draws itself, under Windows. Its drawn push buttons (the
// cards of a reading) and what a control stands for reach a screen reader
// through the window's accessible object (accessible_window.h). A picture or
// bar the program paints stays pixels to a reader, as in any Win32 program
// that paints its own: the cards are told as buttons already.
#include "platform/win32/described_windows.h"

namespace platform {

using win32::as;

void describe_drawn_picture(HWND, const RECT&, const char*) {}

void describe_drawn_progress(HWND, const RECT&, int, int) {}

void describe_drawn_button(HWND window, const DrawnButton& button) { win32::keep_button(as<::HWND>(window), button); }

void forget_drawn_buttons(HWND window) { win32::drop_buttons(as<::HWND>(window)); }

void describe_control(HWND control, const char* description)
{
    win32::keep_description(as<::HWND>(control), description);
}

}  // namespace platform
