// The one live world of the layer and its reset.
#include "platform/layer_state.h"

#include "platform/never_destroyed.h"
#include "platform/win/display.h"

namespace platform {

LayerState& layer_state()
{
    static NeverDestroyed<LayerState> state;
    return state.get();
}

void reset_layer()
{
    layer_state() = LayerState{};
    // The display is not part of the world: it is chosen by the process (the
    // program's screen, a test's headless one) and outlives the exit
    // handlers. Installing one sets the clock and the screen size to follow it.
    win::install_display(nullptr);
}

}  // namespace platform
