// The real display: each top-level window of the layer in an SDL window of
// its own, drawn through its window surface, with SDL input fed into the
// layer's queue in the layer's screen coordinates.
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>

#include "platform/backend/input.h"
#include "platform/backend/sdl/atk/loader/access_bridge.h"
#include "platform/backend/sdl/sdl_display_area.h"
#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/backend/sdl/sdl_os_windows.h"
#include "platform/backend/sdl/sdl_pointer.h"
#include "platform/backend/sdl/sdl_sound.h"
#include "platform/backend/sdl/sdl_termination.h"
#include "platform/backend/sdl/sdl_window_manager.h"
#include "platform/backend/xdg_open.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

namespace platform::backend {
namespace {

constexpr int wheel_step = 120;  // one notch of the wheel, as the layer counts it

// SDL's Wayland driver tells of a connection to the compositor that failed
// (the compositor ended) by one quit event, and from then on wakes at once
// from every wait. Nothing can be shown any more: as Xlib does for a lost X
// server, the program names the display on stderr and ends with 1, leaving
// the OS windows to go with the process.
[[noreturn]] void end_for_lost_wayland_display()
{
    const char* name = SDL_getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "display: the Wayland display \"%s\" went away; the program ends\n",
                 name != nullptr && *name != '\0' ? name : "wayland-0");
    std::exit(1);
}

// The name the program gave itself, for the accessibility bus.
std::string& application_name()
{
    static std::string name = program_invocation_short_name;
    return name;
}

// Ends a wait of SDL's from another thread: the accessibility bus spoke.
void wake_display(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

class SdlBackend final : public Backend {
public:
    SdlBackend(const sdl::DisplayArea& area, bool wayland)
        : m_area(area),
          m_wayland(wayland),
          m_windows(std::in_place, area, wayland),
          m_cursors(area.scale, wayland),
          m_wake_event(SDL_RegisterEvents(1)),
          m_access(std::in_place, [type = m_wake_event] { wake_display(type); },
                   [area](const RECT& r) {
                       const POINT from = area.to_display({r.left, r.top});
                       const POINT to = area.to_display({r.right, r.bottom});
                       return RECT{from.x, from.y, to.x, to.y};
                   })
    {
        SDL_StartTextInput();
        SDL_PumpEvents();
        input::set_num_lock((SDL_GetModState() & KMOD_NUM) != 0);
    }
    ~SdlBackend() override
    {
        m_access.reset();
        SDL_SetCursor(SDL_GetDefaultCursor());
        m_windows.reset();
        SDL_Quit();
    }

    int screen_width() const override { return m_area.width; }
    int screen_height() const override { return m_area.height; }

    void present(const std::vector<WindowView>& views, const RECT& changed) override
    {
        m_windows->present(views, changed);
        // The first frame is out: only now may the bus cost anything.
        if (!views.empty()) m_access->look_for_bus(application_name());
    }
    void poll_events() override
    {
        m_access->take_requests();
        m_windows->route_corrections();
        SDL_Event event;
        while (take(event)) handle(event);
    }
    // The accessibility bus is answered at each wait, and wakes it.
    void wait_events(int timeoutMs) override
    {
        m_access->answer(true);
        if (m_arrived.empty() && m_access->watch()) {
            SDL_Event event;
            const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
            m_access->stop_watching();
            if (got) m_arrived.push_back(event);
            m_access->answer(true);
        }
        poll_events();
    }
    void keep_alive(int waitMs) override
    {
        m_access->answer(false);
        SDL_Event event;
        const bool wait = waitMs > 0 && m_access->watch();
        const bool got = wait ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event);
        if (wait) {
            m_access->stop_watching();
            m_access->answer(false);
        }
        if (!got) return;
        keep(event);
        while (SDL_PollEvent(&event)) keep(event);
    }
    void set_cursor(const CursorImage* cursor) override
    {
        SDL_Cursor* shown = cursor ? m_cursors.cursor_for(*cursor) : nullptr;
        SDL_SetCursor(shown ? shown : SDL_GetDefaultCursor());
    }
    void set_icon(const IconImage* icon) override { m_windows->set_icon(icon); }
    bool shows_frame(HWND window) const override { return m_windows->shows_frame(window); }
    void play_sound(const std::string& path) override { m_sound.play(path); }
    bool open_document(const std::string& path) override
    {
        return xdg_open(path, [this](int ms) { keep_alive(ms); });
    }

private:
    // The next event in arrival order: those kept while the program was busy first.
    bool take(SDL_Event& event)
    {
        if (m_arrived.empty()) return SDL_PollEvent(&event) == 1;
        event = m_arrived.front();
        m_arrived.pop_front();
        return true;
    }
    void keep(const SDL_Event& event)
    {
        if (event.type == m_wake_event) return;
        if (event.type == SDL_QUIT && m_wayland) end_for_lost_wayland_display();
        // An OS window's own redraw needs no answer from the program.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            m_windows->show_again(event.window.windowID);
            return;
        }
        m_arrived.push_back(event);
    }
    void handle(const SDL_Event& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);

    sdl::DisplayArea m_area;
    // On Wayland the compositor places the windows, and a quit event means it is gone.
    bool m_wayland;
    // Gone before SDL_Quit in the destructor.
    std::optional<sdl::OsWindows> m_windows;
    sdl::CursorCache m_cursors;
    sdl::SdlSound m_sound;
    // A keypad digit went down: the text SDL sends for it is replaced by the
    // layer's own, which follows the layer's Num Lock toggle.
    bool m_dropKeypadText = false;
    // OS events taken while the program drew or paused, waiting to be routed.
    std::deque<SDL_Event> m_arrived;
    Uint32 m_wake_event;
    // Gone before the OS windows and SDL: its watcher wakes SDL.
    std::optional<atk::AccessBridge> m_access;
};

void SdlBackend::handle(const SDL_Event& event)
{
    if (event.type != SDL_TEXTINPUT) m_dropKeypadText = false;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (const auto p = m_windows->screen_point(event.motion.windowID, event.motion.x, event.motion.y))
            input::mouse_move(p->x, p->y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse_button(event.button); break;
    case SDL_MOUSEWHEEL: {
        // The pointer where the wheel turned, not where it is when the event is routed.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        const auto p = m_windows->screen_point(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY);
        if (notches != 0 && p) input::mouse_wheel(p->x, p->y, notches * wheel_step);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_TEXTINPUT:
        if (m_dropKeypadText) m_dropKeypadText = false;
        else input::text(event.text.text);
        break;
    case SDL_WINDOWEVENT: m_windows->route(event.window); break;
    case SDL_QUIT:
        if (m_wayland) end_for_lost_wayland_display();
        input::close_request();
        break;
    default: break;
    }
}

void SdlBackend::handle_key(const SDL_KeyboardEvent& event)
{
    const auto key = sdl::key_event(event);
    if (!key) return;
    input::key(*key);
    const char typed = key->keypad && key->down ? sdl::keypad_character(key->vk) : 0;
    if (typed == 0) return;
    m_dropKeypadText = true;
    if (GetKeyState(VK_NUMLOCK) & 1) {
        const char text[2] = {typed, '\0'};
        input::text(text);
    }
}

void SdlBackend::handle_mouse_button(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const auto p = m_windows->screen_point(event.windowID, event.x, event.y);
    if (!p) return;
    input::mouse_button(p->x, p->y, event.button == SDL_BUTTON_LEFT ? input::MouseButton::Left : input::MouseButton::Right,
                        event.type == SDL_MOUSEBUTTONDOWN);
}

// What a user can do when no window can be shown; the launcher says the same.
constexpr const char* display_advice =
    "start it on an X11 desktop, or on a Wayland desktop with XWayland installed (Debian: xwayland), "
    "which sets DISPLAY";

// Why SDL cannot draw into a window on this display; null when it can. Some
// drivers have no plain window surface and draw through a GPU renderer
// instead, which may be missing: a window would open but never show a picture.
const char* why_windows_cannot_be_drawn()
{
    SDL_ClearError();
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    const bool drawn = probe && SDL_GetWindowSurface(probe) != nullptr;
    if (probe) SDL_DestroyWindow(probe);
    if (drawn) return nullptr;
    return *SDL_GetError() != '\0' ? SDL_GetError() : "it offers no window surface";
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(int settingScale)
{
    // Plain window-surface presenting: each window's pixels are in memory, and
    // a copy into shared memory is the fastest way to show them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The close button is reported once, as a window event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click into a window that is not the active one acts at once, as in the layer.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On Wayland, SDL 2.26 keeps the decorations library's hold on every
    // window it destroys and later hands that window's events to freed memory
    // (a crash once a dialog has closed): windows get their frames from the
    // compositor where it draws them, and go without elsewhere.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    // Termination signals are the layer's: they end the program without
    // turning into a close of its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "display: SDL could not reach a desktop (%s): %s\n", SDL_GetError(), display_advice);
        return nullptr;
    }
    // When no display can be reached SDL quietly falls back to drivers that
    // show nothing; a program nobody can see must not run, so take them only
    // when they were asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        std::fprintf(stderr,
                     "display: no desktop to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY names one): %s\n",
                     display_advice);
        SDL_Quit();
        return nullptr;
    }
    // SDL's Wayland driver has no plain window surface: there it comes from a
    // texture that a GPU renderer shows, updated by the changed part only.
    // EGL is loaded once for the whole run: SDL would otherwise start it
    // afresh for every window that opens when no other is left (the probe
    // below, then each dialog of a one-dialog run).
    const bool wayland = driver != nullptr && std::strcmp(driver, "wayland") == 0;
    if (wayland) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        SDL_GL_LoadLibrary(nullptr);
    }
    // X11 always has a plain window surface; the check would only slow the start.
    const char* why = driver != nullptr && std::strcmp(driver, "x11") == 0 ? nullptr : why_windows_cannot_be_drawn();
    if (why != nullptr) {
        std::fprintf(stderr, "display: SDL's %s driver cannot draw the program's windows here (%s): %s\n",
                     driver ? driver : "video", why, display_advice);
        SDL_Quit();
        return nullptr;
    }
    sdl::survive_vanished_windows();
    sdl::catch_termination_signals();
    // The OS windows open as the layer shows its windows.
    return std::make_unique<SdlBackend>(sdl::display_area(settingScale), wayland);
}

void set_sdl_application_name(const char* name) { application_name() = name ? name : ""; }
}  // namespace platform::backend
