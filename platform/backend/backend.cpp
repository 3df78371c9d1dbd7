// The installed backend; the headless one (virtual clock) when none was installed.
#include "platform/backend/backend.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::backend {

namespace {

std::unique_ptr<Backend>& slot()
{
    static std::unique_ptr<Backend> b;
    return b;
}

}  // namespace

void install_backend(std::unique_ptr<Backend> backend)
{
    if (!backend) backend = make_headless_backend();
    win::clock::set_virtual(backend->uses_virtual_clock());
    slot() = std::move(backend);
    win::resize_screen_surface(slot()->screen_width(), slot()->screen_height());
    win::desktop().cursor_shown_once = false;
    win::update_backend_title_and_icon();
}

Backend& current_backend()
{
    if (!slot()) {
        slot() = make_headless_backend();
        win::clock::set_virtual(slot()->uses_virtual_clock());
    }
    return *slot();
}

}  // namespace platform::backend
