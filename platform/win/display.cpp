// Installing a display: the window manager's side of the backend.
#include "platform/win/display.h"

#include <utility>

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

// Hands the backend over to the holder and brings the layer into line with it. The clock mode is
// read before the move empties the pointer, the screen size afterwards from the backend now
// current.
void install_display(std::unique_ptr<backend::Backend> backend)
{
    if (!backend) backend = backend::make_headless_backend();
    clock::set_virtual(backend->uses_virtual_clock());
    backend::hold_backend(std::move(backend));
    const backend::Backend& shown = backend::current_backend();
    set_screen_size(shown.screen_width(), shown.screen_height());
    desktop().cursor_shown_once = false;
    update_backend_icon();
}

}  // namespace platform::win
