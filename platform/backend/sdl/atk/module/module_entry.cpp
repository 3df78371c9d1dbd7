// The bridge's module as the program opens it: the one exported symbol, which
// joins the bus with the program's model, screen and name.
#include "platform/backend/sdl/atk/atk_objects.h"
#include "platform/backend/sdl/atk/bridge_module.h"
#include "platform/backend/sdl/atk/bus_bridge.h"
#include "platform/backend/sdl/atk/module/model_calls.h"

namespace platform::backend::atk {
namespace {

std::unique_ptr<JoinedBridge> join(JoinRequest request)
{
    use_model_calls(*request.model);
    set_desktop_mapping(std::move(request.to_desktop));
    set_application_name(request.application_name);
    return BusBridge::join(std::move(request.wake));
}

}  // namespace
}  // namespace platform::backend::atk

extern "C" __attribute__((visibility("default")))
const platform::backend::atk::BridgeModule zq_access_bridge_module{ZQ_LAYER_VERSION, &platform::backend::atk::join};
