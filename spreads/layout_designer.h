// The layout designer: a spread's positions as buttons on the main window,
// selected by click and moved with the numeric keypad.
#pragma once

#include "platform/types.h"

extern platform::HWND ButtonHandles[15];  // the position buttons; null where none exists
extern int ButtonAquired;                 // the selected position
extern int ButtonJumpWidth;               // the move step in pixels, 1 to 50
extern int SpreadChanged;                 // set by every move and meaning edit

void NewSpread();   // builds the designer for a new spread
void EditSpread();  // picks an existing spread and builds the designer for it

// The main window hands the designer every command and every key while a
// designer mode is on.
void new_spread_edit_select(int command);
void new_spread_edit_key(int virtualKey);
