// The windows' look beyond their resources: background fills, the designer's
// colour fades, the program's own pointers and the window icon.
#pragma once

#include "platform/types.h"

// Fills the current window with the colour; -1 stands for light grey.
void BackgroundColour(platform::COLORREF colour);
// The colour a fill shows for a settings colour: -1 becomes light grey.
platform::COLORREF ScreenColour(platform::COLORREF colour);
// The rectangle a background fill covers, in client pixels.
platform::RECT GetWindowShape();
void FadeGreenToWhite();
void FadeWhiteToGreen();
// The colour FadeGreenToWhite leaves the window in: the designer's background.
platform::COLORREF FadedBackground();
// Pointer `resource` for every window of the current window's class.
void SetCursor(int resource);
// Pointer `resource` for every window of the class of the current window's control `control`.
void SetButtonCursor(int resource, int control);
// Icon `resource` for every window of the current window's class.
void SetIcon(int resource);
