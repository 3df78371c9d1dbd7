// Each event is told as the difference between what the object told the bus
// before (NodeObjectData) and what the model answers now, so an event that
// arrives twice or late tells nothing wrong.
#include "platform/backend/sdl/atk/atk_events.h"
#include "platform/backend/sdl/atk/atk_objects.h"

#include <algorithm>
#include <string>

#include "platform/backend/sdl/atk/text_ranges.h"

namespace platform::backend::atk {
namespace {

// The one is widened to 64 bits before the shift, because ATK numbers more than 32 states and a
// plain int could not hold the upper ones.
constexpr std::uint64_t bit(int state) { return std::uint64_t{1} << state; }

// The exclusive or leaves just the bits that differ from what was told before. With bits 1 and 3
// told and 1 and 4 true now, state 3 is told as off and state 4 as on, and state 1 stays silent.
void tell_states(AtkObject* object, NodeObjectData& d)
{
    const std::uint64_t now = state_bits(d.node);
    const std::uint64_t changed = now ^ d.states;
    // Kept before any signal goes out, so a handler that leads back here finds no difference left
    // to tell.
    d.states = now;
    for (int state = 0; state < ATK_STATE_LAST_DEFINED; ++state) {
        if (changed & bit(state))
            atk_object_notify_state_change(object, static_cast<AtkStateType>(state), (now & bit(state)) != 0);
    }
}

// One state told as it is now, whatever was told before (a new object has
// told nothing yet, but the bus must hear that it took the focus).
void tell_state(AtkObject* object, NodeObjectData& d, AtkStateType state)
{
    const bool on = (state_bits(d.node) & bit(state)) != 0;
    // Just this one bit is updated. Other states that changed meanwhile still differ from the
    // model and are left for tell_states.
    d.states = on ? d.states | bit(state) : d.states & ~bit(state);
    atk_object_notify_state_change(object, state, on);
}

// The bytes two texts share at their start and at their end, at character bounds.
std::size_t shared_start(const std::string& a, const std::string& b)
{
    // The first loop compares bytes, so it can stop inside a UTF-8 character; the second steps
    // back to that character's first byte. For C3 A9 against C3 A8 it stops at 1, sees the
    // continuation byte A9 and returns 0.
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    while (n > 0 && n < a.size() && (static_cast<unsigned char>(a[n]) & 0xC0) == 0x80) --n;
    return n;
}
std::size_t shared_end(const std::string& a, const std::string& b, std::size_t start)
{
    // The bytes already counted in start are left out, so the two shared parts cannot overlap:
    // "aa" becoming "aaa" has start 2 and end 0. If the shared tail would begin with a
    // continuation byte, it is shortened until it begins with a whole character.
    std::size_t n = 0;
    while (n < a.size() - start && n < b.size() - start && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    while (n > 0 && (static_cast<unsigned char>(a[a.size() - n]) & 0xC0) == 0x80) --n;
    return n;
}

// What lies between the shared start and end is the change. "cat" becoming "cart" has start 2 and
// end 1, so nothing is removed and "r" is inserted at 2; "cat" becoming "cut" removes "a" at 1,
// then inserts "u" at 1.
void tell_text(AtkObject* object, NodeObjectData& d)
{
    if (!ATK_IS_TEXT(object)) return;
    const std::string now = access::text(d.node);
    const std::string before = d.text;
    d.text = now;
    const std::size_t start = shared_start(before, now);
    const std::size_t end = shared_end(before, now, start);
    // ATK counts positions in characters while start is in bytes. One position serves both
    // signals, since the removal comes first and the insertion fills the same place.
    const gint at = character_count(std::string_view(now).substr(0, start));
    const std::string removed = before.substr(start, before.size() - start - end);
    const std::string inserted = now.substr(start, now.size() - start - end);
    if (!removed.empty())
        g_signal_emit_by_name(object, "text-remove", at, character_count(removed), removed.c_str());
    if (!inserted.empty())
        g_signal_emit_by_name(object, "text-insert", at, character_count(inserted), inserted.c_str());
}

// The caret and the selection are compared separately, so moving one does not announce the other.
// The kept values are replaced last, because both comparisons need the old ones.
void tell_caret(AtkObject* object, NodeObjectData& d)
{
    if (!ATK_IS_TEXT(object)) return;
    const int caret = access::caret(d.node);
    int start = 0;
    int end = 0;
    access::selection(d.node, start, end);
    if (caret != d.caret) g_signal_emit_by_name(object, "text-caret-moved", static_cast<gint>(caret));
    if (start != d.selection_start || end != d.selection_end) g_signal_emit_by_name(object, "text-selection-changed");
    d.caret = caret;
    d.selection_start = start;
    d.selection_end = end;
}

// The value comes from the event and not from the model, which may no longer have the window.
// Unlike texts and states it is not compared with the one before: each call tells it.
void tell_value(AtkObject* object, NodeObjectData& d, const access::Value& value)
{
    if (!ATK_IS_VALUE(object)) return;
    d.value = value;
    g_object_notify(G_OBJECT(object), "accessible-value");
    g_signal_emit_by_name(object, "value-changed", value.current, static_cast<const gchar*>(nullptr));
}

// Callers use -1 as the sign that a node is new to a list or gone from it.
gint index_of(const std::vector<access::Node>& nodes, const access::Node& node)
{
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    return found == nodes.end() ? -1 : static_cast<gint>(found - nodes.begin());
}

}  // namespace

// Only remembers; no signal is sent here. Windows listed now are not announced again by
// tell_window_shown.
EventTeller::EventTeller() : m_top_levels(access::top_levels()), m_focus(access::focus()) {}

void EventTeller::tell_where_the_user_is()
{
    for (const access::Node& top : m_top_levels) {
        if (access::states(top).active) tell({access::EventKind::WindowActivated, top}, nullptr);
    }
    // tell_focus does not skip a node equal to m_focus, so the focus is told even though the
    // constructor has stored the same node.
    tell_focus(access::focus());
}

// Works in two stages. Window and focus events come first and may make an object or outlive one;
// the rest need an object that was already asked for, and all but the value also need a node that
// still exists.
void EventTeller::tell(const access::Event& event, const access::Value* value)
{
    const access::Node& node = event.node;
    switch (event.kind) {
    case access::EventKind::WindowShown:
        tell_window_shown(node);
        tell_every_state();
        return;
    case access::EventKind::WindowDestroyed:
        tell_window_destroyed(node);
        tell_every_state();
        return;
    case access::EventKind::FocusMoved: tell_focus(node); return;
    case access::EventKind::WindowActivated:
    case access::EventKind::WindowDeactivated: {
        const bool active = event.kind == access::EventKind::WindowActivated;
        AtkObject* object = object_for(node);
        if (!object) return;
        g_signal_emit_by_name(object, active ? "activate" : "deactivate");
        // This records the active bit as told, so the pass over every object that follows does not
        // tell it a second time.
        tell_state(object, *node_data(object), ATK_STATE_ACTIVE);
        tell_every_state();
        return;
    }
    default: break;
    }
    // known_object makes nothing, and node_data gives null for null, so the one test of d covers
    // both pointers.
    AtkObject* object = known_object(node);
    NodeObjectData* d = node_data(object);
    if (!d) return;
    // A bar's last step is told even when its window has closed since.
    if (event.kind == access::EventKind::ValueChanged && value) tell_value(object, *d, *value);
    if (!access::exists(node)) return;
    switch (event.kind) {
    case access::EventKind::NameChanged: g_object_notify(G_OBJECT(object), "accessible-name"); break;
    case access::EventKind::TextChanged: tell_text(object, *d); break;
    case access::EventKind::CaretMoved: tell_caret(object, *d); break;
    case access::EventKind::StateChanged:
    case access::EventKind::Toggled: tell_states(object, *d); break;
    case access::EventKind::SelectionChanged: tell_selection(node); break;
    case access::EventKind::ChildrenChanged: tell_children(node); break;
    default: break;
    }
}

void EventTeller::tell_window_shown(const access::Node& node)
{
    // The object is made even when the window is already listed, but then nothing is announced.
    AtkObject* object = object_for(node);
    if (!object || index_of(m_top_levels, node) >= 0) return;
    m_top_levels = access::top_levels();
    g_signal_emit_by_name(application_object(), "children-changed::add", index_of(m_top_levels, node), object);
    g_signal_emit_by_name(object, "create");
}

// The order matters: the index must be found before the erase, since the bus is told the place the
// window had, and the signals need the object before forget_window takes it out of the table.
void EventTeller::tell_window_destroyed(const access::Node& node)
{
    const gint index = index_of(m_top_levels, node);
    if (index >= 0) m_top_levels.erase(m_top_levels.begin() + index);
    if (AtkObject* object = known_object(node)) {
        g_signal_emit_by_name(object, "destroy");
        if (index >= 0) g_signal_emit_by_name(application_object(), "children-changed::remove", index, object);
    }
    forget_window(node.window);
    if (m_focus.window == node.window) m_focus = {};
}

void EventTeller::tell_every_state()
{
    for_each_object([](AtkObject* object, NodeObjectData& d) {
        if (access::exists(d.node)) tell_states(object, d);
    });
}

void EventTeller::tell_focus(const access::Node& node)
{
    // The old holder is told its losses before the new one is told its gain. It is skipped when
    // the focus stays on the same node.
    if (AtkObject* before = known_object(m_focus); before && !(m_focus == node))
        tell_states(before, *node_data(before));
    m_focus = node;
    AtkObject* object = object_for(node);
    if (object) tell_state(object, *node_data(object), ATK_STATE_FOCUSED);
}

// A list's lines are told as gone one by one (their objects end), and as
// new only as "look again": a list may get thousands at once.
void EventTeller::tell_children(const access::Node& node)
{
    AtkObject* object = known_object(node);
    NodeObjectData& d = *node_data(object);
    // A copy, because children_of overwrites d.children when it lists anew.
    const std::vector<access::Node> before = d.children;
    const bool told = d.children_told;
    // Rounds count from 1, so 0 matches none and forces a new listing even within the current
    // round.
    d.children_round = 0;
    const std::vector<access::Node> now = children_of(d);
    // The fresh listing is kept, but a bus that never asked for the children is told nothing.
    if (!told) return;
    const bool list = access::role(node) == access::Role::List;
    // Removals carry the index in the old list, not one shifted by earlier removals: a, b, c
    // shrinking to a is told as gone at 1 and at 2. Children without an object are passed over.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (index_of(now, before[i]) >= 0) continue;
        if (AtkObject* gone = known_object(before[i])) {
            g_signal_emit_by_name(object, "children-changed::remove", static_cast<gint>(i), gone);
            forget_object(before[i]);
        }
    }
    if (list) {
        g_signal_emit_by_name(object, "visible-data-changed");
        return;
    }
    // Additions carry the index in the new list, and object_for makes the objects that the signal
    // hands over.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (index_of(before, now[i]) < 0) {
            if (AtkObject* added = object_for(now[i]))
                g_signal_emit_by_name(object, "children-changed::add", static_cast<gint>(i), added);
        }
    }
}

void EventTeller::tell_selection(const access::Node& node)
{
    AtkObject* object = known_object(node);
    NodeObjectData& d = *node_data(object);
    const std::vector<int> before = d.selected;
    d.selected = access::selected_items(node);
    g_signal_emit_by_name(object, "selection-changed");
    const std::vector<int>* both[] = {&before, &d.selected};
    for (const std::vector<int>* lines : both) {
        for (int line : *lines) {
            const access::Node item{node.window, access::Node::Part::ListItem, -1, line};
            if (AtkObject* o = known_object(item)) tell_states(o, *node_data(o));
        }
    }
    // In a focused list the selected line is where the keys act.
    if (!d.selected.empty() && access::states(node).focused) {
        // Here the object is made if need be, unlike in the loop above, because the signal must
        // name the line.
        const access::Node item{node.window, access::Node::Part::ListItem, -1, d.selected.front()};
        if (AtkObject* active = object_for(item)) g_signal_emit_by_name(object, "active-descendant-changed", active);
    }
}

}  // namespace platform::backend::atk
