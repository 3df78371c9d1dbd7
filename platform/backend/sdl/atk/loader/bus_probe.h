// Whether the desktop runs an accessibility bus (AT-SPI) for this program to
// join: asked once, off the program's thread, and only where the session
// names a D-Bus session bus at all.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace platform::backend::atk {

// True when the environment names a session bus (or the accessibility bus
// itself) and does not turn assistive technology off (NO_AT_BRIDGE=1, as for
// GTK programs). Reads only the environment.
bool session_bus_named();

class BusProbe {
public:
    enum class Answer { Asking, Found, None };

    // Asks on a thread of its own. Where the bus answers, found runs there
    // too, before the answer is given (what joining needs is made ready off
    // the program's thread); then done is called from that thread, and the
    // thread ends. It may outlive the probe (a bus that never answers): it
    // holds nothing of it.
    void ask(std::function<void()> found, std::function<void()> done);
    Answer answer() const;

private:
    std::shared_ptr<std::atomic<Answer>> m_answer = std::make_shared<std::atomic<Answer>>(Answer::Asking);
};

}  // namespace platform::backend::atk
