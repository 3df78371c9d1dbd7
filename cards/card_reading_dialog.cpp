// The card reading dialog: the meaning of a clicked card in its position.
#include "cards/card_reading_dialog.h"

#include "shell/dialog_runner.h"

// The texts and the picture are not filled in yet.
void messages_cons() {}

// OK, Enter, Esc and the close box all end the dialog.
void messagesKC(int) { id = 3; }
