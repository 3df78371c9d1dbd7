// The display of the real program: one resizable SDL2 window showing the screen.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform::backend {

// Opens the OS window; null with a message on stderr when there is no display.
std::unique_ptr<Backend> make_sdl_backend();

}  // namespace platform::backend
