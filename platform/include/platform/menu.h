// Menu bars built from menu resources.
#pragma once

#include "platform/types.h"

namespace platform {

HMENU GetMenu(HWND hwnd);
// MF_BYCOMMAND with MF_GRAYED or MF_ENABLED; returns the previous state or -1.
int EnableMenuItem(HMENU menu, UINT itemId, UINT flags);
// MF_GRAYED when the item is greyed, 0 when enabled, -1 when there is no such item.
int GetMenuState(HMENU menu, UINT itemId, UINT flags);

}  // namespace platform
