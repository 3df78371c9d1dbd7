// The card reading dialog: the meaning of a clicked card in its position.
#pragma once

void messages_cons();             // fills the dialog for the chosen position
void messagesKC(int command);     // any command closes it
