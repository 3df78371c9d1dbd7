// The real screen as the layer's display.
#include "platform/display.h"

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/win/display.h"

namespace platform {

bool open_screen_display()
{
    auto display = backend::make_sdl_backend();
    if (!display) return false;
    win::install_display(std::move(display));
    return true;
}

}  // namespace platform
