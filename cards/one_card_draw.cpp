// The one-card draw: a single card for the day in a window of its own.
#include "cards/one_card_draw.h"

// No card is drawn yet: the window opens with its resource's contents only.
void one_card_draw_cons() {}
void one_card_draw_MM() {}
