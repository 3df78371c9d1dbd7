// Internal calls shared by the window manager's modules: activation and
// z-order, painting, geometry and the class table.
#pragma once

#include <string>

#include "platform/types.h"
#include "platform/win/nonclient.h"
#include "platform/win/window_object.h"

namespace platform::win {

// Classes.
WindowClass* find_class(const std::string& name);  // case-insensitive
extern const char* const DIALOG_CLASS_NAME;

// Creation.
struct CreateParams {
    DWORD ex_style = 0;
    const char* class_name = nullptr;
    const char* text = nullptr;
    DWORD style = 0;
    RECT rect{};  // window rectangle (top-level: screen; child: parent's client)
    HWND parent_or_owner = nullptr;
    int id = 0;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    void* param = nullptr;
};
// Creates the window hidden; the caller shows it. NULL for an unknown class
// or a child without a live parent.
HWND create_window(const CreateParams& params);

// Activation, z-order, focus.
void activate(HWND topLevel, bool restoreFocus);
// Activates the best remaining window after topLevel stopped being active.
void activate_next(HWND preferredOwner);
// When topLevel is the active window, hands activation on, its owner first.
void deactivate(HWND topLevel, HWND owner);
void raise_with_owned(HWND topLevel);

// Geometry.
// Moves and sizes a top-level window; true when its size changed, which gives
// it new pixels (its client's old ones where they still fit) and a new frame.
bool set_top_level_rect(Window& window, const RECT& rect);
RECT maximised_rect(const Window& window);
// The deepest visible window under a screen point; hit tells where on its top-level window.
HWND window_at(POINT screenPoint, Hit* hit);

// Painting.
void erase_and_invalidate(Window& window);  // face colour at once, then a paint is due
void invalidate(Window& window, const RECT* rect, bool erase);
void validate(Window& window);
// Fills the parent's area under a vanished child with the face colour,
// repaints the siblings there and leaves the parent a paint to do.
void uncover(HWND parent, const RECT& rectInParentClient);
// Sends WM_PAINT now to a visible window.
void paint_now(HWND hwnd);
// Default WM_PAINT: validates, draws the non-client parts and paints every child.
void default_paint(HWND hwnd);
// Redraws the frame and caption of a top-level window and marks it for the screen.
void refresh_nonclient(HWND hwnd);

// Device contexts of a window's client area.
HDC window_dc(HWND hwnd);
int release_window_dc(HWND hwnd, HDC hdc);
HDC begin_window_paint(HWND hwnd, RECT* paintRect);
void end_window_paint(HWND hwnd, HDC hdc);
// Contexts the program still holds draw nothing once their window is destroyed.
void detach_window_dcs(HWND hwnd);

// The program window's class icon becomes the OS windows' icon.
void update_backend_icon();
// The icon a window shows: its class's, else the program's.
HICON window_icon(const Window& window);

}  // namespace platform::win
