// The real display: one resizable SDL window showing the composed screen
// through its window surface, with SDL input fed into the layer's queue.
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/backend/input.h"
#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/backend/sdl/sdl_pointer.h"
#include "platform/backend/sdl/sdl_sound.h"
#include "platform/gdi/font_catalog.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

namespace platform::backend {
namespace {

constexpr int default_width = 1024;
constexpr int default_height = 768;
constexpr int wheel_step = 120;  // one notch of the wheel, as the layer counts it

using WindowPtr = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(WindowPtr window, int width, int height)
        : m_window(std::move(window)), m_width(width), m_height(height)
    {
        SDL_StartTextInput();
        SDL_PumpEvents();
        input::set_num_lock((SDL_GetModState() & KMOD_NUM) != 0);
    }
    ~SdlBackend() override
    {
        SDL_SetCursor(SDL_GetDefaultCursor());
        m_window.reset();
        SDL_Quit();
    }

    int screen_width() const override { return m_width; }
    int screen_height() const override { return m_height; }

    void present(const gdi::Surface& screen) override;
    void poll_events() override
    {
        SDL_Event event;
        while (take(event)) handle(event);
    }
    void wait_events(int timeoutMs) override
    {
        if (m_arrived.empty()) {
            SDL_Event event;
            const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
            if (got) m_arrived.push_back(event);
        }
        poll_events();
    }
    void keep_alive(int waitMs) override
    {
        SDL_Event event;
        if (!(waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event))) return;
        keep(event);
        while (SDL_PollEvent(&event)) keep(event);
    }
    void set_title(const std::string& title) override { SDL_SetWindowTitle(m_window.get(), title.c_str()); }
    void set_cursor(const CursorImage* cursor) override
    {
        SDL_Cursor* shown = cursor ? m_cursors.cursor_for(*cursor) : nullptr;
        SDL_SetCursor(shown ? shown : SDL_GetDefaultCursor());
    }
    void set_icon(const IconImage* icon) override
    {
        if (!icon) return;
        if (sdl::SurfacePtr surface = sdl::icon_surface(*icon)) SDL_SetWindowIcon(m_window.get(), surface.get());
    }
    void play_sound(const std::string& path) override { m_sound.play(path); }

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
        // The OS window's own redraw needs no answer from the program.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            show_again();
            return;
        }
        m_arrived.push_back(event);
    }
    // Shows the last frame again where the OS lost it; before the first frame
    // there is nothing of the program's to show.
    void show_again()
    {
        if (m_presented) SDL_UpdateWindowSurface(m_window.get());
    }
    void handle(const SDL_Event& event);
    void handle_window(const SDL_WindowEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);

    WindowPtr m_window;
    int m_width;
    int m_height;
    sdl::CursorCache m_cursors;
    sdl::SdlSound m_sound;
    // A keypad digit went down: the text SDL sends for it is replaced by the
    // layer's own, which follows the layer's Num Lock toggle.
    bool m_dropKeypadText = false;
    bool m_presented = false;
    // OS events taken while the program drew or paused, waiting to be routed.
    std::deque<SDL_Event> m_arrived;
};

void SdlBackend::present(const gdi::Surface& screen)
{
    SDL_Surface* target = SDL_GetWindowSurface(m_window.get());
    if (!target || screen.width <= 0 || screen.height <= 0 ||
        screen.pixels.size() < static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height))
        return;
    const int width = std::min(screen.width, target->w);
    const int height = std::min(screen.height, target->h);
    const Uint32 format = target->format->format;
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
        auto* base = static_cast<Uint8*>(target->pixels);
        for (int y = 0; y < height; ++y)
            std::memcpy(base + static_cast<std::size_t>(y) * target->pitch, screen.row(y), width * sizeof(gdi::Pixel));
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    } else {
        // Any other window format: let SDL convert while copying.
        sdl::SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<gdi::Pixel*>(screen.pixels.data()),
                                                                  screen.width, screen.height, 32,
                                                                  screen.width * 4, SDL_PIXELFORMAT_XRGB8888),
                               SDL_FreeSurface);
        if (!source) return;
        SDL_Rect area{0, 0, width, height};
        SDL_BlitSurface(source.get(), &area, target, &area);
    }
    // A window larger than the screen (while a resize is on its way) shows black beyond it.
    if (target->w > width) {
        SDL_Rect right{width, 0, target->w - width, target->h};
        SDL_FillRect(target, &right, 0);
    }
    if (target->h > height) {
        SDL_Rect below{0, height, width, target->h - height};
        SDL_FillRect(target, &below, 0);
    }
    SDL_UpdateWindowSurface(m_window.get());
    m_presented = true;
}

void SdlBackend::handle(const SDL_Event& event)
{
    if (event.type != SDL_TEXTINPUT) m_dropKeypadText = false;
    switch (event.type) {
    case SDL_MOUSEMOTION: input::mouse_move(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
            input::mouse_button(event.button.x, event.button.y,
                                event.button.button == SDL_BUTTON_LEFT ? input::MouseButton::Left
                                                                       : input::MouseButton::Right,
                                event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        // The pointer where the wheel turned, not where it is when the event is routed.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) input::mouse_wheel(event.wheel.mouseX, event.wheel.mouseY, notches * wheel_step);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_TEXTINPUT:
        if (m_dropKeypadText) m_dropKeypadText = false;
        else input::text(event.text.text);
        break;
    case SDL_WINDOWEVENT: handle_window(event.window); break;
    case SDL_QUIT: input::close_request(); break;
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

void SdlBackend::handle_window(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (event.data1 > 0 && event.data2 > 0 && (event.data1 != m_width || event.data2 != m_height)) {
            m_width = event.data1;
            m_height = event.data2;
            input::resize_screen(m_width, m_height);
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED: show_again(); break;
    case SDL_WINDOWEVENT_CLOSE: input::close_request(); break;
    default: break;
    }
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend()
{
    gdi::read_font_configuration_early();
    // Plain window-surface presenting: the screen is composed in memory, and a
    // copy into shared memory is the fastest way to show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The close button is reported once, as a window event; SDL_QUIT then
    // comes only from a termination signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start its video: %s\n", SDL_GetError());
        return nullptr;
    }
    // When no display can be reached SDL quietly falls back to drivers that
    // show nothing; a program nobody can see must not run, so take them only
    // when they were asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        std::fprintf(stderr, "SDL found no display to open a window on\n");
        SDL_Quit();
        return nullptr;
    }
    int width = default_width;
    int height = default_height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    WindowPtr window(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE),
                     SDL_DestroyWindow);
    if (!window) {
        std::fprintf(stderr, "SDL could not open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_GetWindowSize(window.get(), &width, &height);
    return std::make_unique<SdlBackend>(std::move(window), width, height);
}

}  // namespace platform::backend
