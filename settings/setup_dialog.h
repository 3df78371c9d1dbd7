// The setup dialog: background colour, start-up spread and help options.
#pragma once

#include "platform/types.h"

// Runs the setup dialog and returns when it has closed.
void ZarkaneSetup();
void ZKSetupCon();            // paints the colour swatch; fills the controls when the dialog opens
void ZKSetupMM();             // paints the swatch again on paint messages and on the repaint timer
void ZKSetupKC(int command);  // OK writes the settings file; Cancel closes without writing
// Lets the user pick the start-up spread file; it is kept only when one was chosen.
void GetZKSFile();
// Fills the rectangle of the current dialog with the colour.
void ColourRect(platform::COLORREF colour, platform::RECT rect);
platform::RECT Rect(int left, int top, int right, int bottom);
