// Pointer and icon objects made from resources, and which pointer shows.
#pragma once

#include "platform/backend/backend.h"
#include "platform/types.h"

namespace platform::win {

// The picture of a pointer; null for the arrow (the backend's own).
const backend::CursorImage* cursor_image(HCURSOR cursor);
const backend::IconImage* icon_image(HICON icon);
// The program's own icon, as the program file shows it: the first icon of the
// instance's resources; null when it has none.
HICON program_icon(HINSTANCE instance);
// The resource id a pointer was loaded from (IDC_ARROW, IDC_IBEAM for the
// standard ones), 0 for none.
int pointer_id(HCURSOR cursor);
// Shows the class pointer of the window under the screen point when it differs.
void update_pointer_at(POINT screenPoint);
HCURSOR shown_pointer();

}  // namespace platform::win
