// The display of the real program: an SDL2 window for each of the layer's
// top-level windows, enlarged on screens of high pixel density.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform::backend {

// Opens the display; null with a message on stderr when there is none.
// settingScale: the settings file's scale (1 to 3), 0 for none; see
// sdl::display_area for what else decides it.
std::unique_ptr<Backend> make_sdl_backend(int settingScale = 0);
// The program's name on the desktop's accessibility bus.
void set_sdl_application_name(const char* name);

}  // namespace platform::backend
