// Spread > Run: choosing a spread, shuffling and laying out the reading on the
// main window.
#pragma once

// Runs the whole sequence for the main window's Run command.
void LoadSpread();
