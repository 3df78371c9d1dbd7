// A window's client area as a screen reader reads it: what Windows tells of
// it (its standard object: the window's controls, its focus, its place), with
// the push buttons the program draws there as its first children and the
// description the program gave the window.
#pragma once

#include "platform/win32/com_ptr.h"
#include "platform/win32/win32.h"

#include <ole2.h>
#include <oleacc.h>

namespace platform::win32 {

// Empty when Windows makes no standard object for the window.
ComPtr<IAccessible> make_client_accessible(::HWND window);

}  // namespace platform::win32
