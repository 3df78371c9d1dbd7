// Handing a file to the Linux desktop through xdg-open.
#pragma once

#include <functional>
#include <string>

namespace platform::backend {

// Starts "xdg-open path" (found on PATH, no shell between) and waits up to
// two seconds for its answer, calling wait_a_little(ms) meanwhile so the
// caller's windows stay alive. True when xdg-open succeeded, or is still
// running the program it started; false when it could not be started or
// reported a failure (no program for the file).
bool xdg_open(const std::string& path, const std::function<void(int ms)>& wait_a_little);

}  // namespace platform::backend
