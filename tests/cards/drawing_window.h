// Test support for drawing card pictures: a plain window to draw on as the
// current window.
#pragma once

#include "platform/types.h"

namespace cards_test {

// A visible top-level window at the screen's top left made the current
// window, so that drawing calls land on its client area.
platform::HWND make_current_window(int width, int height);

}  // namespace cards_test
