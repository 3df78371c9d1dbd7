// Card pictures: reading them from the image directory and drawing a reading.
#pragma once

#include "platform/types.h"

constexpr int StretchCardWidth = 70;    // an upright card on the main window, in pixels
constexpr int StretchCardLength = 129;

extern int CardNumber[15];                    // the card shown at each position
extern int usd[15];                           // 1 where that card is reversed
extern platform::HBITMAP BitmapHandle[15];    // its loaded picture

// Draws every position of the laid-out reading again from the loaded pictures.
void RefreshBitBlt();
