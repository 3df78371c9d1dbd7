// The program's entry: settings, start mode and the main window.
#pragma once

#include "platform/types.h"

// Runs the program for the command line (the arguments after the program's
// name, joined by single blanks) and returns the exit code.
int WinMain(platform::HINSTANCE instance, platform::HINSTANCE previous, const char* commandLine, int showState);
