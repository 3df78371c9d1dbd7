// The faces Windows draws the program's fonts with.
#pragma once

#include "platform/win32/win32.h"

namespace platform::win32 {

// Makes the fonts shipped in the fonts folder beside the program file
// available to the program alone. Called once, before any window is made.
void load_shipped_fonts();

// "Nosferatu" is no font of Windows: it is drawn with Liberation Serif when
// that is shipped beside the program (the face our own layer draws it with),
// else with Times New Roman, which has the same widths and line height, so
// texts fill their controls alike. Other faces are asked for as named.
const char* windows_face(const char* face);

}  // namespace platform::win32
