// The card reading dialog: the meaning of a clicked card in its position.
#pragma once

extern int SoundCycle;  // the reading sound the next dialog plays: 0, 1 or 2
extern int CardChosen;  // the position whose card the dialog shows

void messages_cons();             // fills the dialog for the chosen position
void messagesKC(int command);     // any command closes it
