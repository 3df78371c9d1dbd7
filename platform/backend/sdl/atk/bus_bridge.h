// The layer's windows on the desktop's accessibility bus (AT-SPI), for a
// screen reader: the accessible model through ATK and atk-bridge, the road
// GTK programs take. It lives in the bridge's module, which the program opens
// once the bus answers, and is driven from the display's waits; GLib, ATK and
// D-Bus stay behind this header.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/sdl/atk/bridge_module.h"

namespace platform::backend::atk {

class GlibPump;
class EventTeller;

class BusBridge final : public JoinedBridge {
public:
    // Joins the bus now; null where it cannot (no descriptor for the pump's
    // watcher, atk-bridge refused). wake ends the display's wait; it is
    // called from other threads.
    static std::unique_ptr<BusBridge> join(std::function<void()> wake);
    BusBridge(const BusBridge&) = delete;
    BusBridge& operator=(const BusBridge&) = delete;
    ~BusBridge() override;

    // Tells the bus the model's events and answers its questions, without
    // waiting. Where the program takes its input next (inputNext), answering
    // stops at a request that changes the program, so that later questions
    // see it done.
    void answer(bool inputNext) override;
    // Before the display sleeps: false when the bus has something due now
    // (the display should not sleep). The display is woken when the bus
    // speaks.
    bool watch() override;
    // After the display woke, before answer().
    void stop_watching() override;
    // Where the program takes its input: the bus's requests that change it
    // run now, as input would.
    void take_requests() override;

private:
    explicit BusBridge(std::unique_ptr<GlibPump> pump);

    std::unique_ptr<GlibPump> m_pump;
    std::unique_ptr<EventTeller> m_teller;
    // Raised since the last answer, each once; a value change with the value
    // it raised (the bar's window may be gone before the answer).
    struct Raised {
        access::Event event;
        access::Value value;
        bool valued = false;
    };
    std::vector<Raised> m_events;
    unsigned m_greeting = 0;  // the GLib source that tells where the user is, once
};

}  // namespace platform::backend::atk
