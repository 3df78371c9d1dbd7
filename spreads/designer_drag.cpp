// Moving a position with the mouse: a position button dragged with the left
// button follows the pointer, for keyboards without a keypad. A click whose
// pointer moves by less than the drag threshold moves nothing.
#include <cstdlib>

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

// The desktop's usual drag threshold: a pointer that jitters by less during
// a click leaves the position where it was.
constexpr int DragThreshold = 4;

int DraggedPosition = -1;  // the position whose button is held down, -1 for none
POINT DragGrip;            // where the pointer holds that button, from its top-left corner
POINT PressPoint;          // where the button was pressed, in the main window's client pixels
bool DragStarted = false;  // the pointer has gone DragThreshold pixels from PressPoint
// Put back to these values each time the program's world starts anew.
const StartValues start_values(DraggedPosition, DragGrip, PressPoint, DragStarted);

// The pointer where the message was made, in the main window's client pixels.
// The message's own screen point is used because the button has moved since
// the point in its parameter was measured.
POINT pointer_on_main_window(const MSG& message)
{
    POINT p = message.pt;
    ScreenToClient(hWnd_sim_dialog, &p);
    return p;
}

// Moves the dragged position's whole rectangle so that the grip stays under
// the pointer, once the pointer has left the threshold around the press.
void follow_pointer(const MSG& message)
{
    const int b = DraggedPosition;
    const POINT p = pointer_on_main_window(message);
    if (!DragStarted) {
        if (std::abs(p.x - PressPoint.x) < DragThreshold && std::abs(p.y - PressPoint.y) < DragThreshold) return;
        DragStarted = true;
    }
    const int dx = p.x - DragGrip.x - CardRect[b].left;
    const int dy = p.y - DragGrip.y - CardRect[b].top;
    if (dx == 0 && dy == 0) return;
    CardRect[b].left += dx;
    CardRect[b].right += dx;
    CardRect[b].top += dy;
    CardRect[b].bottom += dy;
    place_position_button(b);
    SpreadChanged = 1;
}

}  // namespace

int position_of_button(HWND window)
{
    for (int i = 0; i < MAX_POSITIONS; i++) {
        if (window != nullptr && ButtonHandles[i] == window) return i;
    }
    return -1;
}

void new_spread_edit_mouse(const MSG& message)
{
    // Moves and the release count wherever they were sent: input read in one
    // go may reach other windows before the pressed button takes the mouse.
    switch (message.message) {
    case WM_LBUTTONDOWN: {
        // A press anywhere else ends a drag whose release went elsewhere.
        DraggedPosition = -1;
        const int b = position_of_button(message.hwnd);
        if (b == -1) return;
        ButtonAquired = b;
        DraggedPosition = b;
        DragStarted = false;
        PressPoint = pointer_on_main_window(message);
        DragGrip = {PressPoint.x - CardRect[b].left, PressPoint.y - CardRect[b].top};
        break;
    }
    case WM_MOUSEMOVE:
        if (DraggedPosition == -1) return;
        // A release that never arrived, or a designer left since, ends the drag.
        if ((message.wParam & MK_LBUTTON) == 0 || ButtonHandles[DraggedPosition] == nullptr) {
            DraggedPosition = -1;
            return;
        }
        follow_pointer(message);
        break;
    case WM_LBUTTONUP:
        if (DraggedPosition == -1) return;
        if (ButtonHandles[DraggedPosition] != nullptr) follow_pointer(message);
        DraggedPosition = -1;
        break;
    default:
        break;
    }
}
