// The setup dialog: background colour, start-up spread and help options.
#pragma once

// Runs the setup dialog and returns when it has closed.
void ZarkaneSetup();
void ZKSetupCon();
void ZKSetupMM();
void ZKSetupKC(int command);
