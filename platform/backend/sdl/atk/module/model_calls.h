// The accessible model inside the bridge's module: its calls go to the
// program's own model through the table the program handed over.
#pragma once

#include "platform/backend/sdl/atk/bridge_module.h"

namespace platform::backend::atk {

// Set once, before the bridge asks the model anything.
void use_model_calls(const ModelCalls& calls);

}  // namespace platform::backend::atk
