// The window procedures of the standard control classes.
#pragma once

#include "platform/types.h"

namespace platform::controls {

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
