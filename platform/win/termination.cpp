// Termination requests: noted by a signal handler, acted on by the layer.
#include "platform/win/termination.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/backend/input.h"
#include "platform/display.h"

namespace platform {
namespace {

volatile std::sig_atomic_t requested = 0;
int exit_code = 0;

}  // namespace

void set_termination_exit_code(int code) { exit_code = code; }

namespace input {
void termination_requested() noexcept { requested = 1; }
}  // namespace input

namespace win {
void end_if_termination_requested()
{
    if (!requested) return;
    // No window is closed and no message reaches the program: nothing is
    // asked and nothing more is written. Every file write of the program has
    // ended before it waits or draws again.
    std::fflush(nullptr);
    std::_Exit(exit_code);
}
}  // namespace win

}  // namespace platform
