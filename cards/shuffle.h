// The shuffle dialog and the draw of 15 distinct cards with their orientations.
#pragma once

extern int ran_cards_used[15];  // card per position; entry 0 is -1 while no reading is on show
extern int ran_upsidedown[15];  // 1 where the card lies reversed
