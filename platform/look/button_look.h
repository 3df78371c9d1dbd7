// Pictures of the button family: push buttons, check boxes and group boxes.
// Each draws in the font selected into the context, over the whole rectangle
// it is given (a group box only over its frame and caption).
#pragma once

#include "platform/gdi.h"

namespace platform::look {

struct PushButtonPicture {
    bool pressed = false;
    bool is_default = false;  // the black frame of the button Enter would press
    bool focused = false;
    bool enabled = true;
    bool bordered = false;  // an extra black frame round the whole button
};
void draw_push_button(HDC hdc, const RECT& rect, const char* caption, const PushButtonPicture& picture);

struct CheckBoxPicture {
    bool checked = false;
    bool pressed = false;  // held down by mouse or Space: the box shows the face colour
    bool focused = false;
    bool enabled = true;
};
void draw_check_box(HDC hdc, const RECT& rect, const char* caption, const CheckBoxPicture& picture);
// The side of the square box of a check box.
constexpr int check_box_size = 13;

void draw_group_box(HDC hdc, const RECT& rect, const char* caption, bool enabled);

// The tick of a check box, inside a 9 x 9 square whose top left is given.
void draw_check_mark(HDC hdc, int left, int top, COLORREF colour);

}  // namespace platform::look
