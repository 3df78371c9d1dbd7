// Opening the bridge's module: found beside the program (as in its build
// folder) or in the program's library folder where it is installed
// (ZQ_ACCESS_MODULE_DIR, relative to the program's own folder).
#pragma once

#include <string>

#include "platform/backend/sdl/atk/bridge_module.h"

namespace platform::backend::atk {

struct LoadedBridge {
    const BridgeModule* module = nullptr;  // null: not loaded, and error says why
    std::string error;
};

// The module where the running program finds it.
LoadedBridge load_bridge_module();
// The module in that file. A module once loaded stays for the program's
// life: GLib's types and atk-bridge cannot be unloaded.
LoadedBridge load_bridge_module(const std::string& path);

}  // namespace platform::backend::atk
