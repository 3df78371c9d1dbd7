// Spread > New and Spread > Edit: the main window's ways into the layout
// designer.
#pragma once

void NewSpread();   // runs the new-spread dialog and builds the designer for a new spread
void EditSpread();  // picks an existing spread and builds the designer for it
