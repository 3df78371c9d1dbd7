// Spread > Run: choosing a spread, shuffling and laying out the reading.
#include "spreads/spread_run.h"

// No reading is laid out yet: the main window stays in Run mode with its
// background only.
void LoadSpread() {}
