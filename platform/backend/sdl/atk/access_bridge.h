// The layer's windows on the desktop's accessibility bus (AT-SPI), for a
// screen reader: the accessible model through ATK and atk-bridge, the road
// GTK programs take. The SDL display drives it from its own waits; GLib, ATK
// and D-Bus stay behind this header.
//
// It starts only after the first frame, and only where the session names a
// bus: then a thread asks once whether the accessibility bus runs, and ends.
// Without a bus nothing more happens: no thread, no message, no wait.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/access/accessible_model.h"

namespace platform::backend::atk {

class BusProbe;
class GlibPump;
class EventTeller;

class AccessBridge {
public:
    // wake ends the display's wait; it is called from other threads.
    // to_desktop places a rectangle of the layer's screen on the desktop.
    AccessBridge(std::function<void()> wake, std::function<RECT(const RECT&)> to_desktop);
    AccessBridge(const AccessBridge&) = delete;
    AccessBridge& operator=(const AccessBridge&) = delete;
    ~AccessBridge();

    // Once the first frame is shown: looks for the bus, the application
    // named so on it. Later calls do nothing.
    void look_for_bus(const std::string& applicationName);
    // Where the display may wait (also while the program draws or pauses):
    // joins the bus once it was found, tells it the model's events and
    // answers its questions, without waiting. Where the program takes its
    // input next (inputNext), answering stops at a request that changes the
    // program, so that later questions see it done.
    void answer(bool inputNext);
    // Before the display sleeps: false when the bus has something due now
    // (the display should not sleep). The display is woken when the bus
    // speaks.
    bool watch();
    // After the display woke, before answer().
    void stop_watching();
    // Where the program takes its input: the bus's requests that change it
    // run now, as input would.
    void take_requests();

private:
    void start();

    std::function<void()> m_wake;
    std::unique_ptr<BusProbe> m_probe;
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
    bool m_looked = false;
    unsigned m_greeting = 0;  // the GLib source that tells where the user is, once
};

}  // namespace platform::backend::atk
