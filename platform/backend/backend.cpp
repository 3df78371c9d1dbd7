// The one installed backend.
#include "platform/backend/backend.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/never_destroyed.h"

namespace platform::backend {

namespace {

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

void hold_backend(std::unique_ptr<Backend> backend) { slot() = std::move(backend); }

Backend& current_backend()
{
    if (!slot()) {
        // Running on an invisible display with a virtual clock would look
        // like a hang; a program must choose its display first.
        std::fprintf(stderr, "platform: no display is installed; open_screen_display() (or a test's "
                             "harness) must come before any window, drawing or clock call\n");
        std::abort();
    }
    return *slot();
}

}  // namespace platform::backend
