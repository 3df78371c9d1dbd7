// The one-card draw: a single card for the day in a window of its own.
#pragma once

extern char dir[100];  // the picture file of the card drawn: "images/", its number, ".bmp"

void one_card_draw_cons();  // draws the card and fills the window
void one_card_draw_MM();    // keeps the picture on show
// Releases the card's picture once the window has closed.
void one_card_draw_release();
