// The described windows, kept under one lock, and the events that tell a
// screen reader of their changes, raised once the lock is let go: a reader
// hooked into the process may ask for the window's object at once.
#include "platform/win32/described_windows.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/never_destroyed.h"
#include "platform/win32/accessible_window.h"

namespace platform::win32 {
namespace {

struct Described {
    std::mutex mutex;
    std::map<::HWND, WindowDescription> windows;
};

Described& kept()
{
    static NeverDestroyed<Described> described;
    return described.get();
}

// An event of the window's client area: of the area itself (CHILDID_SELF) or
// of its child, a drawn button.
struct Event {
    ::DWORD kind;
    ::LONG child;
};

void raise(::HWND window, const std::vector<Event>& events)
{
    for (const Event& e : events) ::NotifyWinEvent(e.kind, window, OBJID_CLIENT, e.child);
}

bool same_place(const ::RECT& a, const ::RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::LONG child_of(const WindowDescription& d, const KeptButton& button)
{
    return static_cast<::LONG>(&button - d.buttons.data()) + 1;
}

// What changed when the button was described as `now`; it is kept so.
std::vector<Event> update(WindowDescription& d, const KeptButton& now, bool window_focused)
{
    std::vector<Event> events;
    auto found = std::find_if(d.buttons.begin(), d.buttons.end(), [&](const KeptButton& b) {
        return b.message == now.message && b.wparam == now.wparam;
    });
    const bool was_focused = found != d.buttons.end() && found->focused;
    if (found == d.buttons.end()) {
        d.buttons.push_back(now);
        found = d.buttons.end() - 1;
        events.push_back({EVENT_OBJECT_REORDER, CHILDID_SELF});
    } else {
        const ::LONG child = child_of(d, *found);
        if (found->name != now.name) events.push_back({EVENT_OBJECT_NAMECHANGE, child});
        if (found->description != now.description) events.push_back({EVENT_OBJECT_DESCRIPTIONCHANGE, child});
        if (!same_place(found->rect, now.rect)) events.push_back({EVENT_OBJECT_LOCATIONCHANGE, child});
        *found = now;
    }
    if (!now.focused || was_focused) return events;
    // One button of a window holds its focus.
    for (KeptButton& b : d.buttons) b.focused = &b == &*found;
    if (window_focused) events.push_back({EVENT_OBJECT_FOCUS, child_of(d, *found)});
    return events;
}

}  // namespace

WindowDescription described(::HWND window)
{
    Described& k = kept();
    std::lock_guard lock(k.mutex);
    const auto found = k.windows.find(window);
    return found == k.windows.end() ? WindowDescription{} : found->second;
}

void keep_button(::HWND window, const DrawnButton& button)
{
    if (!::IsWindow(window)) return;
    KeptButton now;
    now.rect = to_win(button.rect);
    now.name = button.name ? button.name : "";
    now.description = button.description ? button.description : "";
    now.focused = button.focused;
    now.message = button.message;
    now.wparam = button.wParam;
    answer_for_window(window);
    std::vector<Event> events;
    {
        Described& k = kept();
        std::lock_guard lock(k.mutex);
        events = update(k.windows[window], now, ::GetFocus() == window);
    }
    raise(window, events);
}

void drop_buttons(::HWND window)
{
    bool dropped = false;
    {
        Described& k = kept();
        std::lock_guard lock(k.mutex);
        const auto found = k.windows.find(window);
        if (found != k.windows.end() && !found->second.buttons.empty()) {
            found->second.buttons.clear();
            dropped = true;
        }
    }
    if (dropped) raise(window, {{EVENT_OBJECT_REORDER, CHILDID_SELF}});
}

void keep_description(::HWND control, const char* description)
{
    if (!::IsWindow(control)) return;
    answer_for_window(control);
    Described& k = kept();
    std::lock_guard lock(k.mutex);
    k.windows[control].description = description ? description : "";
}

void forget_window(::HWND window)
{
    Described& k = kept();
    std::lock_guard lock(k.mutex);
    k.windows.erase(window);
}

void tell_focused_button(::HWND window)
{
    const WindowDescription d = described(window);
    const auto focused = std::find_if(d.buttons.begin(), d.buttons.end(), [](const KeptButton& b) { return b.focused; });
    if (focused != d.buttons.end()) raise(window, {{EVENT_OBJECT_FOCUS, child_of(d, *focused)}});
}

}  // namespace platform::win32
