// The real screen as the layer's display.
#include "platform/display.h"

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_display_area.h"
#include "platform/win/display.h"

namespace platform {

// Makes the SDL backend and installs it as the layer's display; when make_sdl_backend returns
// null, having told why on stderr, nothing is installed and the caller gets false.
bool open_screen_display(int scale)
{
    auto display = backend::make_sdl_backend(scale);
    if (!display) return false;
    win::install_display(std::move(display));
    return true;
}

void set_application_name(const char* name) { backend::set_sdl_application_name(name); }

int parse_display_scale(const char* text, const char* from) { return backend::sdl::parse_scale(text, from); }

}  // namespace platform
