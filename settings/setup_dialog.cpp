// The setup dialog: background colour, start-up spread and help options.
#include "settings/setup_dialog.h"

#include "shell/dialog_runner.h"

void ZarkaneSetup() { DirectDialog(7, ZKSetupCon, ZKSetupMM, ZKSetupKC); }

// The fields, the check boxes and the colour swatch are not shown yet.
void ZKSetupCon() {}
void ZKSetupMM() {}

// Cancel closes without writing anything; the other buttons do nothing yet.
void ZKSetupKC(int command)
{
    if (command == 2) id = 3;
}
