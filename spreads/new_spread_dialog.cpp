// The new-spread dialog: title, file name and number of positions.
#include "spreads/new_spread_dialog.h"

int CancelNewSpread = 0;
