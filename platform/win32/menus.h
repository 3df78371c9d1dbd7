// Menu bars made from our menu tables.
#pragma once

#include "platform/win32/win32.h"

namespace platform::win32 {

// A menu bar with the template's drop-downs and items; NULL when none could be made.
::HMENU make_menu(const MenuTemplate& t);

}  // namespace platform::win32
