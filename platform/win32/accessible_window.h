// A window the program describes more of answers a screen reader's
// WM_GETOBJECT for its client area with the layer's own object
// (client_accessible.h) in place of the one Windows would make.
#pragma once

#include "platform/win32/win32.h"

namespace platform::win32 {

// From now on until it is destroyed; once for each window.
void answer_for_window(::HWND window);

}  // namespace platform::win32
