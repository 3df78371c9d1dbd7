// Joining the bus: the AtkUtil of the layer goes in before atk-bridge starts
// (it asks for the root and listens through it); the model's listener keeps
// events until the next answer, where the program's state holds still.
#include "platform/backend/sdl/atk/bus_bridge.h"

#include <atk-bridge.h>

#include <algorithm>

#include "platform/backend/sdl/atk/atk_events.h"
#include "platform/backend/sdl/atk/atk_objects.h"
#include "platform/backend/sdl/atk/glib_pump.h"
#include "platform/backend/sdl/atk/requests.h"

namespace platform::backend::atk {
namespace {

constexpr guint greeting_delay_ms = 500;

// Events that say "look again" are kept once; the others in full, in order.
bool kept_once(access::EventKind kind)
{
    switch (kind) {
    case access::EventKind::NameChanged:
    case access::EventKind::TextChanged:
    case access::EventKind::CaretMoved:
    case access::EventKind::StateChanged:
    case access::EventKind::Toggled:
    case access::EventKind::SelectionChanged:
    case access::EventKind::ValueChanged:
    case access::EventKind::ChildrenChanged: return true;
    default: return false;
    }
}

}  // namespace

std::unique_ptr<BusBridge> BusBridge::join(std::function<void()> wake)
{
    auto pump = std::make_unique<GlibPump>(std::move(wake));
    if (!pump->usable()) return nullptr;
    application_object();
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
    return std::unique_ptr<BusBridge>(new BusBridge(std::move(pump)));
}

BusBridge::BusBridge(std::unique_ptr<GlibPump> pump)
    : m_pump(std::move(pump)), m_teller(std::make_unique<EventTeller>())
{
    // atk-bridge sends only the events a reader listens for, and learns which
    // those are from the bus a moment after it joined: where the user is is
    // told once that is known.
    m_greeting = g_timeout_add(greeting_delay_ms, [](gpointer self) -> gboolean {
        auto* bridge = static_cast<BusBridge*>(self);
        bridge->m_greeting = 0;
        bridge->m_teller->tell_where_the_user_is();
        return G_SOURCE_REMOVE;
    }, this);
    access::set_listener([this](const access::Event& event) {
        Raised raised{event, {}, false};
        if (event.kind == access::EventKind::ValueChanged) raised.valued = access::value(event.node, raised.value);
        const auto same = [&event](const Raised& r) { return r.event.kind == event.kind && r.event.node == event.node; };
        const auto found = kept_once(event.kind) ? std::find_if(m_events.begin(), m_events.end(), same) : m_events.end();
        if (found == m_events.end()) m_events.push_back(raised);
        else *found = raised;
    });
}

BusBridge::~BusBridge()
{
    if (m_greeting != 0) g_source_remove(m_greeting);
    access::set_listener(nullptr);
    m_pump.reset();
}

void BusBridge::answer(bool inputNext)
{
    next_round();
    std::vector<Raised> events;
    events.swap(m_events);
    for (const Raised& r : events) m_teller->tell(r.event, r.valued ? &r.value : nullptr);
    m_pump->dispatch([inputNext] { return inputNext && requests_waiting(); });
}

bool BusBridge::watch() { return m_pump->watch(); }

void BusBridge::stop_watching() { m_pump->stop_watching(); }

void BusBridge::take_requests() { run_requests(); }

}  // namespace platform::backend::atk
