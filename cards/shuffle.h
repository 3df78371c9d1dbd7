// The shuffle dialog and the draw of 15 distinct cards with their orientations.
#pragma once

#include "platform/types.h"

extern int ran_cards_used[15];       // card per position; entry 0 is -1 while no reading is on show
extern int ran_upsidedown[15];       // 1 where the card lies reversed
extern platform::HWND button_OK;     // the shuffle dialog's OK button

// The shuffle dialog's callbacks: its OK button, and the draw that any command starts.
void GetRandomCardsCon();
void GetRandomCardsKC(int command);
// Paints the progress bar after `step` of `steps` onto the current window.
void ProgressBarTarot(int x, int y, float width, int height, int steps, int step);
