// The window manager check, kept apart: Xlib's header defines many short names.
#include "platform/backend/sdl/sdl_window_manager.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstring>
#include <string>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform::backend::sdl {

bool window_manager_runs(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // When SDL cannot say what lies under the window, a manager is assumed.
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        // Each X screen has a selection of its own: screen 0 gives "WM_S0". An owner of 0 (None)
        // means that no manager has claimed it.
        const std::string name = "WM_S" + std::to_string(DefaultScreen(display));
        const Atom selection = XInternAtom(display, name.c_str(), False);
        return XGetSelectionOwner(display, selection) != 0;
    }
#endif
    // The dummy and offscreen drivers have nobody to move windows either.
    return info.subsystem != SDL_SYSWM_UNKNOWN;
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The handler that was in place before ours. Being non-null also marks ours as installed: a second
// installation would store on_x_error here, and it would then call itself without end.
XErrorHandler previous_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow) {
        std::fprintf(stderr, "display: an X request (opcode %d) named window 0x%lx, which is gone; ignored\n",
                     static_cast<int>(error->request_code), error->resourceid);
        return 0;
    }
    // Errors other than BadWindow go on to the earlier handler, with its outcome.
    return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace
#endif

void survive_vanished_windows()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver until its video part has started, so a call before that installs
    // nothing.
    if (driver == nullptr || std::strcmp(driver, "x11") != 0 || previous_handler != nullptr) return;
    previous_handler = XSetErrorHandler(on_x_error);
#endif
}

}  // namespace platform::backend::sdl
