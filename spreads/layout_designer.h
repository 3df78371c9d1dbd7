// The layout designer: a spread's positions as buttons on the main window,
// selected by click and moved with the numeric keypad or dragged with the mouse.
#pragma once

#include "platform/types.h"

extern platform::HWND ButtonHandles[15];  // the position buttons; null where none exists
extern int ButtonAquired;                 // the selected position
extern int ButtonJumpWidth;               // the move step in pixels, 1 to 50
extern int SpreadChanged;                 // set by every move and meaning edit

// Shows the help, prepares positions and meanings, names the window and
// creates the position buttons.
void new_spread_edit_cons();

// The main window hands the designer every command, every key and every
// mouse message of its loop while a designer mode is on.
void new_spread_edit_select(int command);
void new_spread_edit_key(int virtualKey);
void new_spread_edit_mouse(const platform::MSG& message);

// The position whose button the window is, or -1.
int position_of_button(platform::HWND window);
// Puts position b's button at its place in CardRect, keeping its size and its
// place among its siblings; a slot without a button is left alone.
void place_position_button(int b);
// SetWindowPos for a position button that also paints what the button
// uncovered in the designer's background colour, the white the fade left.
void set_position_button_place(platform::HWND button, int x, int y, int width, int height, platform::UINT flags);
