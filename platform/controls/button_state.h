// What a button keeps between messages.
#pragma once

namespace platform::controls {

struct ButtonState {
    bool checked = false;
    bool pressed = false;   // drawn pushed
    bool tracking = false;  // the mouse went down on it and is held
    bool space_down = false;
};

}  // namespace platform::controls
