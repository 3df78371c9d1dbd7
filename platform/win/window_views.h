// The visible top-level windows as a backend that shows windows apart sees
// them: each one's menu bar and client area, placed on the screen.
#pragma once

#include <vector>

#include "platform/backend/backend.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::win {

struct Window;

// The part of a top-level window below its caption: menu bar and client
// area, relative to the window's top left.
RECT content_in_window(const Window& topLevel);
// The part of a top-level window that an OS window showing its frame shows:
// all of it, but for the frame edges of a maximised window, which lie
// beyond the screen.
RECT framed_in_window(const Window& topLevel);

// The shown top-level windows, topmost first, then the open menu's list
// (dropDown, placed at its screen point, owned by dropDownOwner) when there is one.
std::vector<backend::WindowView> window_views(const gdi::Surface* dropDown, POINT dropDownAt, HWND dropDownOwner);

}  // namespace platform::win
