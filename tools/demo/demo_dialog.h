// The demo dialog: what it does with each command, key and paint.
#pragma once

#include <cstdio>

#include "platform/types.h"

namespace demo {

// Runs the demo dialog until it is closed. Each thing the user does is
// reported as one line on log (when not null), so a test can follow it.
// Returns 0 when the dialog ran, 1 when it could not be created.
int run_demo(platform::HINSTANCE instance, std::FILE* log);

}  // namespace demo
