// The program's accessible model as the bridge's module reaches it.
#pragma once

#include "platform/backend/sdl/atk/bridge_module.h"

namespace platform::backend::atk {

const ModelCalls& program_model_calls();

}  // namespace platform::backend::atk
