// The keyboard state table kept by the layer (bit 7 down, bit 0 toggled).
// Num Lock is the table's own toggle: while it is on, keypad digits arrive as
// VK_NUMPAD0..VK_NUMPAD9, otherwise as the cursor keys.
#pragma once

#include "platform/types.h"

namespace platform {

short GetKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* state256);
BOOL SetKeyboardState(const BYTE* state256);

}  // namespace platform
