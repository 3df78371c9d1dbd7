// What the program tells a screen reader of its windows beyond what Windows
// knows of them: the push buttons it draws itself into a window and what a
// control stands for. Kept with the window until it is destroyed, and read
// from COM's threads while the program's thread changes it.
#pragma once

#include <string>
#include <vector>

#include "platform/drawn_parts.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

// A drawn push button as kept: its place in the window's client coordinates.
struct KeptButton {
    ::RECT rect{};
    std::string name;
    std::string description;
    bool focused = false;  // the program's own keyboard focus, within the window
    ::UINT message = 0;    // what pressing it posts to the window
    ::WPARAM wparam = 0;
};

struct WindowDescription {
    std::string description;
    // In the order they were first described: button i is the client area's child i + 1.
    std::vector<KeptButton> buttons;
};

// A copy of what is known of the window now.
WindowDescription described(::HWND window);

// The button known by its message and wparam takes the new name, place and
// focus, or joins the window's buttons; a screen reader is told what changed.
void keep_button(::HWND window, const DrawnButton& button);
// The window's drawn buttons are gone.
void drop_buttons(::HWND window);
void keep_description(::HWND control, const char* description);
// The window is being destroyed.
void forget_window(::HWND window);

// The focus has come to the window: a screen reader is told the focused
// button has it.
void tell_focused_button(::HWND window);

}  // namespace platform::win32
