// The program's descriptions of what it draws itself, kept with the window
// as parts of the accessible model.
#include "platform/drawn_parts.h"

#include <algorithm>

#include "platform/access/layer_events.h"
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
        return p.progress == described.progress && same_place(p.rect, described.rect);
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

}  // namespace

void describe_drawn_picture(HWND window, const RECT& rect, const char* name)
{
    describe(window, {false, rect, name ? name : "", 0, 0}, access::EventKind::NameChanged);
}

void describe_drawn_progress(HWND window, const RECT& rect, int value, int maximum)
{
    describe(window, {true, rect, {}, value, maximum}, access::EventKind::ValueChanged);
}

}  // namespace platform
