// The keyboard's road over a laid-out reading: the card that has the focus,
// the keys that move it or open the card, and the dotted frame that shows it.
#pragma once

extern int CardFocus;          // the position Enter and Space open, 0 to NumCards - 1
extern int CardFocusShown;     // 1 once the keyboard has been used: the frame is drawn from then on

// A new reading takes the focus on its first position.
void focus_first_card();
// A card opened by the mouse keeps the focus when its dialog closes.
void focus_card(int position);
// A key pressed on the main window while a reading is on show.
void card_focus_key(int virtualKey);
// Draws the focus frame round the focused card's picture, once the keyboard
// has been used; called after every drawing of the reading.
void draw_card_focus();
