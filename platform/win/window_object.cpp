// Handle table of the window manager.
#include "platform/win/window_object.h"

#include <unordered_map>

#include "platform/messages.h"

namespace platform::win {

namespace {

struct Table {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::uintptr_t next = 0x10010;
};

Table& table()
{
    static Table t;
    return t;
}

}  // namespace

bool Window::visible() const { return (style & WS_VISIBLE) != 0; }
bool Window::enabled() const { return (style & WS_DISABLED) == 0; }

Window* find(HWND hwnd)
{
    if (!hwnd) return nullptr;
    auto& windows = table().windows;
    auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

Window& add_window(std::unique_ptr<Window> window)
{
    auto& t = table();
    const std::uintptr_t key = t.next;
    t.next += 4;
    window->handle = reinterpret_cast<HWND>(key);
    Window& ref = *window;
    t.windows.emplace(key, std::move(window));
    return ref;
}

void remove_window(HWND hwnd) { table().windows.erase(reinterpret_cast<std::uintptr_t>(hwnd)); }

std::vector<HWND> all_windows()
{
    std::vector<HWND> out;
    for (auto& [key, window] : table().windows) out.push_back(window->handle);
    return out;
}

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

bool really_visible(const Window& window)
{
    for (const Window* w = &window; w; w = find(w->parent)) {
        if (!w->visible()) return false;
    }
    return true;
}

}  // namespace platform::win
