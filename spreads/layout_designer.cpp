// The layout designer: a spread's positions as buttons on the main window,
// selected by click and moved with the numeric keypad.
#include "spreads/layout_designer.h"

platform::HWND ButtonHandles[15] = {};
int ButtonAquired = 10;
int ButtonJumpWidth = 5;
int SpreadChanged = 0;

// The designer makes no buttons yet, so there is nothing to select or move.
void NewSpread() {}
void EditSpread() {}
void new_spread_edit_select(int) {}
void new_spread_edit_key(int) {}
