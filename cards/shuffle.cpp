// The shuffle dialog and the draw of 15 distinct cards with their orientations.
#include "cards/shuffle.h"

int ran_cards_used[15] = {};
int ran_upsidedown[15] = {};
