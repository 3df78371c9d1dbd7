// Handle table of the window manager.
#include "platform/win/window_object.h"

#include "platform/layer_state.h"
#include "platform/messages.h"

namespace platform::win {

namespace {

// Keeps windows in a table held by the layer state and answers questions about their ancestry. The
// walks follow parent handles and look each one up again, so they end at a null or dead handle.
WindowTable& table() { return layer_state().windows; }

}  // namespace

bool Window::visible() const { return (style & WS_VISIBLE) != 0; }
bool Window::enabled() const { return (style & WS_DISABLED) == 0; }

Window* find(HWND hwnd)
{
    return table().find(hwnd);
}

Window& add_window(std::unique_ptr<Window> window)
{
    // The reference is taken before ownership passes to the table, as the pointer is empty
    // afterwards.
    Window& ref = *window;
    ref.handle = reinterpret_cast<HWND>(table().add(std::move(window)));
    return ref;
}

void remove_window(HWND hwnd) { table().remove(hwnd); }

Window* top_level_of(Window* window)
{
    while (window && window->parent) window = find(window->parent);
    return window;
}

bool is_same_or_descendant(HWND ancestor, HWND hwnd)
{
    for (Window* w = find(hwnd); w; w = find(w->parent)) {
        if (w->handle == ancestor) return true;
    }
    return false;
}

// Minimising doesn't count: a minimised window still has its visible style.
bool really_visible(const Window& window)
{
    for (const Window* w = &window; w; w = find(w->parent)) {
        if (!w->visible()) return false;
    }
    return true;
}

}  // namespace platform::win
