// Termination signals on the desktop: each is noted for the layer and wakes
// the program wherever SDL keeps it waiting.
#pragma once

namespace platform::backend::sdl {

// Catches SIGTERM, SIGINT and SIGHUP for the rest of the process; SDL must
// have started (and been told to leave the signals alone).
void catch_termination_signals();

}  // namespace platform::backend::sdl
