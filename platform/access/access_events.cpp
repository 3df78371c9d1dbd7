// The model's one listener and the events raised to it.
#include "platform/access/layer_events.h"
#include "platform/access/model_support.h"
#include "platform/layer_state.h"
#include "platform/win/desktop.h"

namespace platform::access {

// An empty function takes the listener away: listening() is then false and raise does nothing.
void set_listener(std::function<void(const Event&)> listener) { layer_state().access_listener = std::move(listener); }

bool listening() { return static_cast<bool>(layer_state().access_listener); }

// Calls the listener directly, so it has finished by the time raise returns.
void raise(EventKind kind, const Node& node)
{
    if (!listening()) return;
    // A copy: the listener may set another one while it runs.
    const auto listener = layer_state().access_listener;
    listener(Event{kind, node});
}

void raise_text_changed(HWND hwnd)
{
    if (!listening()) return;
    const win::Window* w = window_of(Node{hwnd});
    if (!w) return;
    // An entry is named by its label, so new text in it is no new name; a label's text is both its
    // text and its name and raises both events; any other window raises only NameChanged. The role
    // is taken once, so the window's record is not read again after the listener has run.
    const Role r = window_role(*w);
    if (r == Role::Entry || r == Role::Label) raise(EventKind::TextChanged, Node{hwnd});
    if (r != Role::Entry) raise(EventKind::NameChanged, Node{hwnd});
}

void raise_menu_item_changed(HMENU menu, int id)
{
    if (!listening()) return;
    for (HWND h : win::desktop().z_order) {
        const win::Window* w = window_of(Node{h});
        // A menu does not lead to its window here, so each window in the z-order that holds it is
        // searched.
        const win::Menu* bar = w && w->menu == menu ? win::find_menu(menu) : nullptr;
        if (!bar) continue;
        for (std::size_t p = 0; p < bar->popups.size(); ++p) {
            const auto& items = bar->popups[p].items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!items[i].separator && items[i].id == id)
                    raise(EventKind::StateChanged, {h, Node::Part::MenuItem, static_cast<int>(p), static_cast<int>(i)});
            }
        }
    }
}

}  // namespace platform::access
