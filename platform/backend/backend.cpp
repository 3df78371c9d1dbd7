// The one installed backend.
#include "platform/backend/backend.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::backend {

namespace {

// A value that the exit handlers leave alone.
template <class T>
class NeverDestroyed {
public:
    NeverDestroyed() { new (&m_value) T(); }
    ~NeverDestroyed() {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    T& get() { return m_value; }

private:
    union {
        T m_value;
    };
};

// The installed backend outlives the exit handlers: when the display goes
// away, Xlib ends the process through exit(), and an OS window torn down on
// the dead connection would never let it end. The display closes with the
// process; installing another backend replaces (and closes) the one before.
std::unique_ptr<Backend>& slot()
{
    static NeverDestroyed<std::unique_ptr<Backend>> b;
    return b.get();
}

}  // namespace

void install_backend(std::unique_ptr<Backend> backend)
{
    if (!backend) backend = make_headless_backend();
    win::clock::set_virtual(backend->uses_virtual_clock());
    slot() = std::move(backend);
    win::resize_screen_surface(slot()->screen_width(), slot()->screen_height());
    win::desktop().cursor_shown_once = false;
    win::update_backend_title_and_icon();
}

Backend& current_backend()
{
    if (!slot()) {
        // Running on an invisible display with a virtual clock would look
        // like a hang; a program must choose its display first.
        std::fprintf(stderr, "platform: no display backend is installed; install_backend() must come before "
                             "any window, drawing or clock call\n");
        std::abort();
    }
    return *slot();
}

}  // namespace platform::backend
