// The program's part of the accessibility bus (AT-SPI): it looks for the bus
// and, once one answers, opens the bridge's module (GLib, ATK, atk-bridge)
// and drives it from the display's own waits. The SDL display holds one.
//
// It starts only after the first frame, and only where the session names a
// bus: then a thread asks once whether the accessibility bus runs, opens the
// module where it does, and ends. Without a bus nothing more happens: no
// library loaded, no thread, no message, no wait. A module missing or
// refused costs the screen reader only, said in one line on stderr.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/sdl/atk/bridge_module.h"

namespace platform::backend::atk {

class BusProbe;
struct LoadedBridge;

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
    void join();

    std::function<void()> m_wake;
    std::function<RECT(const RECT&)> m_to_desktop;
    std::string m_application;
    std::unique_ptr<BusProbe> m_probe;
    std::shared_ptr<LoadedBridge> m_loaded;  // filled on the probe's thread before it answers
    std::unique_ptr<JoinedBridge> m_joined;
    bool m_looked = false;
};

}  // namespace platform::backend::atk
