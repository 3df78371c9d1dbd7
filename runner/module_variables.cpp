// The resets the modules registered at start-up.
#include "runner/module_variables.h"

#include <utility>

namespace {

// Made on first use: modules register while the program's statics are made.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> registered;
    return registered;
}

}  // namespace

void on_module_reset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void reset_module_variables()
{
    for (const std::function<void()>& reset : resets()) reset();
}
