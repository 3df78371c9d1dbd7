// Window classes: a procedure with a pointer and icon shared by every window
// of the class; changing them changes the whole class from then on.
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Holds the registered classes and finds them by name without regard to case. RegisterClassA
// appends to the list, create_window looks classes up through find_class, and the class-long calls
// reach a class through one of its windows. Windows point straight at their class; each class is a
// separate heap object, so growth of the list does not move it.
std::vector<std::unique_ptr<WindowClass>>& classes() { return layer_state().classes; }

std::string lower(std::string s)
{
    // Going through unsigned char matters: tolower is undefined for negative values, which plain
    // char can give for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

WindowClass* find_class(const std::string& name)
{
    ensure_started();
    const std::string key = lower(name);
    for (auto& c : classes()) {
        if (lower(c->name) == key) return c.get();
    }
    return nullptr;
}

}  // namespace platform::win

namespace platform {

BOOL RegisterClassA(const WNDCLASSA* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return FALSE;
    win::ensure_started();
    auto& list = win::classes();
    const std::string key = win::lower(windowClass->lpszClassName);
    for (auto& c : list) {
        // "Main" and "MAIN" are the same class, so the second registration fails and the first
        // stays unchanged.
        if (win::lower(c->name) == key) return FALSE;
    }
    auto c = std::make_unique<win::WindowClass>();
    c->name = windowClass->lpszClassName;
    c->proc = windowClass->lpfnWndProc;
    // A missing pointer is replaced by the arrow here, while a missing icon stays null and is
    // filled in by update_backend_icon.
    c->cursor = windowClass->hCursor ? windowClass->hCursor : LoadCursorA(nullptr, IDC_ARROW);
    c->icon = windowClass->hIcon;
    list.push_back(std::move(c));
    return TRUE;
}

std::uintptr_t SetClassLongA(HWND hwnd, int index, std::uintptr_t value)
{
    win::Window* w = win::find(hwnd);
    if (!w || !w->window_class) return 0;
    // An index other than the two below changes nothing and returns 0, the same answer as for an
    // unknown window or a null old value.
    std::uintptr_t previous = 0;
    if (index == GCL_HCURSOR) {
        previous = reinterpret_cast<std::uintptr_t>(w->window_class->cursor);
        // The screen follows when update_pointer_at next runs; an icon is passed on at once.
        w->window_class->cursor = reinterpret_cast<HCURSOR>(value);
    } else if (index == GCL_HICON) {
        previous = reinterpret_cast<std::uintptr_t>(w->window_class->icon);
        w->window_class->icon = reinterpret_cast<HICON>(value);
        win::update_backend_icon();
    }
    return previous;
}

std::uintptr_t GetClassLongA(HWND hwnd, int index)
{
    const win::Window* w = win::find(hwnd);
    if (!w || !w->window_class) return 0;
    if (index == GCL_HCURSOR) return reinterpret_cast<std::uintptr_t>(w->window_class->cursor);
    if (index == GCL_HICON) return reinterpret_cast<std::uintptr_t>(w->window_class->icon);
    return 0;
}

}  // namespace platform
