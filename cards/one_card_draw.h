// The one-card draw: a single card for the day in a window of its own.
#pragma once

void one_card_draw_cons();  // draws the card and fills the window
void one_card_draw_MM();    // keeps the picture on show
