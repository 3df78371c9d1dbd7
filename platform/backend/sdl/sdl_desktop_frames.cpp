// The desktop's frames, kept apart: the Wayland client header is only needed here.
#include "platform/backend/sdl/sdl_desktop_frames.h"

#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>
#endif

namespace platform::backend::sdl {

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
namespace {

void on_global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}

void on_global_remove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registry_listener{on_global, on_global_remove};

// Reads the compositor's list of globals on a queue of its own, so that
// none of SDL's events is dispatched here. Asked once per connection.
bool offers_frames(wl_display* display)
{
    static wl_display* asked = nullptr;
    static bool offered = false;
    if (display == asked) return offered;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    bool found = false;
    wl_registry_add_listener(registry, &registry_listener, &found);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    asked = display;
    offered = found;
    return found;
}

}  // namespace
#endif

bool desktop_draws_frame(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    if (info.subsystem == SDL_SYSWM_WAYLAND) return offers_frames(info.info.wl.display);
#endif
    return true;
}

}  // namespace platform::backend::sdl
