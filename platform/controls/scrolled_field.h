// What the edit and the list box have in common: a field of lines with a
// vertical scroll bar that the mouse presses and drags and the wheel turns,
// which shows itself anew and tells its parent when it gains or loses the
// focus or changes its enabled state.
#pragma once

#include "platform/controls/vertical_scroll.h"
#include "platform/types.h"

namespace platform::controls {

struct ScrolledField {
    VerticalScroll vscroll;  // its position is the first line on show
    bool selecting = false;  // the mouse button is held after a press on the lines
    bool scrolling = false;  // the mouse button is held after a press on the scroll bar
};

// How one class of field reaches its state and shows itself.
struct ScrolledFieldClass {
    WORD set_focus_code;   // told to the parent on gaining the focus
    WORD kill_focus_code;  // and on losing it
    ScrolledField& (*field)(HWND hwnd);
    // Brings the scroll range up to date; true when the scroll bar is on show.
    bool (*layout)(HWND hwnd);
    // Draws the control now.
    void (*update)(HWND hwnd);
};

// A mouse message's client point.
POINT point_of(LPARAM lParam);

// Handles focus, enabling, the wheel and the scroll bar's part of the mouse
// messages; true when the message needs nothing more. The control handles
// a press, move or release on its lines itself.
bool scrolled_field_message(HWND hwnd, const ScrolledFieldClass& kind, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
