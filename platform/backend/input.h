// How a backend feeds user input into the layer's queue. Coordinates are
// screen pixels; the layer addresses mouse input to the window under the
// pointer (or the capture) and keys to the focus window.
#pragma once

#include "platform/backend/backend.h"
#include "platform/types.h"

namespace platform::input {

void mouse_move(int x, int y);
enum class MouseButton { Left, Right };
void mouse_button(int x, int y, MouseButton button, bool down);
void mouse_wheel(int x, int y, int delta);

// A key going down or up. keypad: the key lies on the numeric keypad; for the
// keypad digits and '.', vk is the VK_NUMPADn / VK_DECIMAL code and the layer
// turns it into the cursor-key code while its Num Lock toggle is off.
// Held keys arrive again with down = true (repeat).
struct KeyEvent {
    int vk = 0;
    bool keypad = false;
    bool down = true;
};
void key(const KeyEvent& event);
// Characters typed (UTF-8); each becomes WM_CHAR in the 8-bit code page
// (Latin-1), posted to the focus window. Control keys (Backspace, Tab, Enter,
// Esc) are not sent as text: TranslateMessage makes their WM_CHAR.
void text(const char* utf8);

void resize_screen(int width, int height);
// A quit request of the OS for the whole program: WM_CLOSE to the active top-level window.
void close_request();
// A top-level window shown in an OS window of its own (a backend that shows
// windows apart): the OS placed its menu bar and client area at content
// (screen coordinates), by the user's hand or the window manager's choice.
void window_placed(HWND window, const RECT& content);
// The window manager maximised, minimised or restored the window.
void window_state(HWND window, backend::ViewState state);
// The window manager's close button: WM_CLOSE to that window, as the system
// menu's Close. Ignored while the window is disabled by a modal box.
void window_close(HWND window);
// The OS window got the keyboard focus: the window becomes the active one
// unless it is disabled.
void window_focused(HWND window);

// The system asked the program to end (a termination signal). Only notes
// it, so a signal handler may call it; the layer ends the program at its
// next wait or drawing.
void termination_requested() noexcept;

// The desktop's Num Lock state at start.
void set_num_lock(bool on);

}  // namespace platform::input
