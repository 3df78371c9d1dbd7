// The program's descriptions of what it draws itself, kept with the window
// as parts of the accessible model.
#include "platform/drawn_parts.h"

#include <algorithm>

#include "platform/access/layer_events.h"
#include "platform/win/desktop.h"
#include "platform/win/window_object.h"

namespace platform {
namespace {

bool same_place(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Keeps the description in place of the one of the same kind at the same
// place, or beside the others when there is none; change is the event of a
// description that changed.
void describe(HWND window, const access::DrawnPart& described, access::EventKind change)
{
    win::Window* w = win::find(window);
    if (!w || w->destroying) return;
    auto& parts = w->drawn_parts;
    const auto found = std::find_if(parts.begin(), parts.end(), [&](const access::DrawnPart& p) {
        return p.progress == described.progress && !p.button && same_place(p.rect, described.rect);
    });
    if (found == parts.end()) {
        parts.push_back(described);
        access::raise_for_window(access::EventKind::ChildrenChanged, window);
        return;
    }
    if (found->name == described.name && found->value == described.value && found->maximum == described.maximum)
        return;
    *found = described;
    access::raise(change, {window, access::Node::Part::Drawn, -1, static_cast<int>(found - parts.begin())});
}

bool same_button(const access::DrawnPart& a, const access::DrawnPart& b)
{
    return a.name == b.name && a.description == b.description && a.focused == b.focused && same_place(a.rect, b.rect);
}

}  // namespace

void describe_drawn_button(HWND window, const DrawnButton& button)
{
    win::Window* w = win::find(window);
    if (!w || w->destroying) return;
    access::DrawnPart described;
    described.button = true;
    described.rect = button.rect;
    described.name = button.name ? button.name : "";
    described.description = button.description ? button.description : "";
    described.focused = button.focused;
    described.message = button.message;
    described.wparam = button.wParam;
    auto& parts = w->drawn_parts;
    // A button is known by what it posts: its place may change.
    auto found = std::find_if(parts.begin(), parts.end(), [&](const access::DrawnPart& p) {
        return p.button && p.message == button.message && p.wparam == button.wParam;
    });
    const bool was_focused = found != parts.end() && found->focused;
    if (found == parts.end()) {
        parts.push_back(described);
        found = parts.end() - 1;
        access::raise_for_window(access::EventKind::ChildrenChanged, window);
    } else if (same_button(*found, described)) {
        return;
    } else {
        const bool renamed = found->name != described.name || found->description != described.description;
        *found = described;
        if (renamed)
            access::raise(access::EventKind::NameChanged,
                          {window, access::Node::Part::Drawn, -1, static_cast<int>(found - parts.begin())});
    }
    if (!button.focused || was_focused) return;
    // One button of a window holds its focus.
    for (auto& p : parts) p.focused = p.button && &p == &*found;
    if (win::desktop().focus == window)
        access::raise(access::EventKind::FocusMoved,
                      {window, access::Node::Part::Drawn, -1, static_cast<int>(found - parts.begin())});
}

void forget_drawn_buttons(HWND window)
{
    win::Window* w = win::find(window);
    if (!w) return;
    const auto removed = std::erase_if(w->drawn_parts, [](const access::DrawnPart& p) { return p.button; });
    if (removed > 0 && !w->destroying) access::raise_for_window(access::EventKind::ChildrenChanged, window);
}

void describe_control(HWND control, const char* description)
{
    if (win::Window* w = win::find(control)) w->description = description ? description : "";
}

void describe_drawn_picture(HWND window, const RECT& rect, const char* name)
{
    access::DrawnPart picture;
    picture.rect = rect;
    picture.name = name ? name : "";
    describe(window, picture, access::EventKind::NameChanged);
}

void describe_drawn_progress(HWND window, const RECT& rect, int value, int maximum)
{
    access::DrawnPart bar;
    bar.progress = true;
    bar.rect = rect;
    bar.value = value;
    bar.maximum = maximum;
    describe(window, bar, access::EventKind::ValueChanged);
}

}  // namespace platform
