// GLib's main context, which carries the accessibility bus's traffic, run on
// the program's thread at the display's waits. While the display sleeps, a
// watcher thread sleeps in poll() on the context's descriptors and wakes the
// display once something arrives; it never dispatches anything itself.
#pragma once

#include <poll.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::backend::atk {

class GlibPump {
public:
    // Takes the default main context for the calling thread (the program's).
    // wake is called from the watcher thread.
    explicit GlibPump(std::function<void()> wake);
    GlibPump(const GlibPump&) = delete;
    GlibPump& operator=(const GlibPump&) = delete;
    ~GlibPump();
    // False when the system gave no descriptor to end the watcher's poll
    // with: the pump cannot be used.
    bool usable() const { return m_cancel >= 0; }

    // Dispatches what is due, without waiting, until nothing is or stop()
    // says so (a request that changes the program must run before the next
    // question is answered).
    void dispatch(const std::function<bool()>& stop);
    // Before the display sleeps: the watcher polls the context's descriptors
    // until one is ready or the context's next timeout, then wakes the
    // display. False when something is due already: dispatch, do not sleep.
    bool watch();
    // After the display woke, for whatever reason: the watcher stops
    // polling. Returns once it has.
    void stop_watching();

private:
    void run();

    std::function<void()> m_wake;
    int m_cancel = -1;  // an eventfd that ends the watcher's poll
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<pollfd> m_fds;  // what the watcher polls, the cancel descriptor last
    int m_timeout = -1;
    bool m_watching = false;
    bool m_cancelled = false;
    bool m_ending = false;
    std::thread m_watcher;
};

}  // namespace platform::backend::atk
