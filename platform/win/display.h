// Choosing the display the layer shows on.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform::win {

// Makes backend the display (the headless one with a virtual clock for null):
// the layer's clock follows it, the screen takes its size, and the program's
// caption and icon go to it.
void install_display(std::unique_ptr<backend::Backend> backend);

}  // namespace platform::win
