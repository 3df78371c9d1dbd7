// The window manager's and the controls' side of the model's events: the
// places that change what the model answers call these, which return at
// once while no listener is set.
#pragma once

#include "platform/access/accessible_model.h"

namespace platform::access {

// An event of the window itself.
inline void raise_for_window(EventKind kind, HWND hwnd)
{
    if (listening()) raise(kind, Node{hwnd});
}
// The window's text changed: the name of most objects, the text of a label
// or an edit.
void raise_text_changed(HWND hwnd);
// The item of a menu bar's menu with command id was greyed or enabled.
void raise_menu_item_changed(HMENU menu, int id);

}  // namespace platform::access
