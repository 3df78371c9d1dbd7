// The SDL display without an X server: key codes from SDL key events, the
// windows reaching OS windows of their own, and the scale (SDL's dummy video
// driver).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_display_area.h"
#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/backend/sdl/sdl_os_windows.h"
#include "platform/gdi/surface.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

using namespace platform;

namespace {

// Fields not set here stay zero, so the event carries no modifier state and is not a repeat.
SDL_KeyboardEvent sdl_key(SDL_Scancode scancode, SDL_Keycode sym, bool down = true)
{
    SDL_KeyboardEvent event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.keysym.scancode = scancode;
    event.keysym.sym = sym;
    return event;
}

TEST(SdlDisplay, KeyCodes)
{
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        int vk;
        bool keypad;
    } cases[] = {
        // Keypad keys by their place, whatever SDL's own Num Lock made of them.
        {SDL_SCANCODE_KP_4, SDLK_KP_4, VK_NUMPAD4, true},
        {SDL_SCANCODE_KP_4, SDLK_LEFT, VK_NUMPAD4, true},
        {SDL_SCANCODE_KP_0, SDLK_INSERT, VK_NUMPAD0, true},
        {SDL_SCANCODE_KP_9, SDLK_PAGEUP, VK_NUMPAD9, true},
        {SDL_SCANCODE_KP_PERIOD, SDLK_DELETE, VK_DECIMAL, true},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, VK_MULTIPLY, true},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, VK_ADD, true},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, VK_SUBTRACT, true},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, VK_DIVIDE, true},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN, true},
        // The main block: the cursor keys are not keypad keys.
        {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT, false},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT, false},
        {SDL_SCANCODE_A, SDLK_a, 'A', false},
        {SDL_SCANCODE_Z, SDLK_z, 'Z', false},
        {SDL_SCANCODE_0, SDLK_0, '0', false},
        {SDL_SCANCODE_F10, SDLK_F10, VK_F10, false},
        {SDL_SCANCODE_RALT, SDLK_RALT, VK_MENU, false},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL, false},
        {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, VK_NUMLOCK, false},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN, false},
    };
    // Each key is sent as a press and as a release. The results are optional, so they are asserted
    // before being dereferenced.
    for (const Case& c : cases) {
        const auto down = backend::sdl::key_event(sdl_key(c.scancode, c.sym));
        ASSERT_TRUE(down) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(down->vk, c.vk) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(down->keypad, c.keypad) << SDL_GetScancodeName(c.scancode);
        EXPECT_TRUE(down->down);
        const auto up = backend::sdl::key_event(sdl_key(c.scancode, c.sym, false));
        ASSERT_TRUE(up);
        EXPECT_FALSE(up->down);
    }
    // A key without a virtual key code here yields an empty result instead of a made-up code.
    EXPECT_FALSE(backend::sdl::key_event(sdl_key(SDL_SCANCODE_MUTE, SDLK_MUTE)));
}

// The OS window showing a view, found by its title.
SDL_Window* window_titled(const char* title)
{
    // SDL numbers its windows from 1 and returns null for ids not in use, so a scan of the low ids
    // finds every window this small process opens.
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window && std::strcmp(SDL_GetWindowTitle(window), title) == 0) return window;
    }
    return nullptr;
}

// Gives the colour as 0xRRGGBB whatever channel order the window surface has. The failure value
// has bits above the lower 24, so it can never equal a real colour. The row step uses the pitch in
// bytes, and the pixel step takes 4 bytes per pixel; x and y must not be negative.
Uint32 shown_pixel(SDL_Window* window, int x, int y)
{
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown || x >= shown->w || y >= shown->h) return 0xDEADBEEF;
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

TEST(SdlDisplay, EachWindowShowsInAnOsWindowOfItsOwnEnlargedByTheScale)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        setenv("ZARKANE_SCALE", std::to_string(scale).c_str(), 1);
        const auto display = backend::make_sdl_backend();
        // The scale has to be taken up while the backend is being made: the variable is gone from
        // here on, yet every size below still depends on it.
        unsetenv("ZARKANE_SCALE");
        ASSERT_TRUE(display);
        // The dummy driver's desktop is 1024 x 768, so the program sees 512 x 384 at scale 2.
        EXPECT_EQ(display->screen_width(), 1024 / scale);
        EXPECT_EQ(display->screen_height(), 768 / scale);

        // A window's pixels, frame and caption included; the OS window shows
        // the part from (3, 21) on, which the layer has at (100, 50).
        gdi::Surface pixels(206, 124, 0x00C0C0C0);
        // The first visible pixel, at the offset itself. The one set next is the last visible: 3 +
        // 199 = 202 across and 21 + 99 = 120 down, for a content of 200 x 100.
        pixels.row(21)[3] = 0x00FF0000;
        pixels.row(120)[202] = 0x000000FF;
        backend::WindowView view;
        // A made-up handle that is merely not null; no window of the platform layer stands behind
        // it.
        view.window = reinterpret_cast<HWND>(std::uintptr_t{1});
        view.content = {100, 50, 300, 150};
        view.pixels = &pixels;
        view.offset = {3, 21};
        view.title = "A window";
        // The second argument is the changed area in the layer's coordinates, here the whole
        // content.
        display->present({view}, view.content);
        SDL_Window* window = window_titled("A window");
        ASSERT_NE(window, nullptr);
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &width, &height);
        EXPECT_EQ(x, 100 * scale);
        EXPECT_EQ(y, 50 * scale);
        EXPECT_EQ(width, 200 * scale);
        EXPECT_EQ(height, 100 * scale);
        EXPECT_EQ(shown_pixel(window, 0, 0), 0xFF0000u);
        // At scale 2 the red pixel fills (0, 0) to (1, 1), so (1, 1) is still red and (2, 0) is
        // the first grey one.
        EXPECT_EQ(shown_pixel(window, scale - 1, scale - 1), 0xFF0000u);
        EXPECT_EQ(shown_pixel(window, scale, 0), 0xC0C0C0u);
        EXPECT_EQ(shown_pixel(window, 200 * scale - 1, 100 * scale - 1), 0x0000FFu);

        // Only what changed is copied again; a new caption renames the OS window.
        pixels.row(21 + 49)[3 + 50] = 0x00123456;
        // This pixel is changed too but lies outside the area passed to present, so the OS window
        // must go on showing the old red. The pixel at content (50, 49) is the one at layer (150,
        // 99), which is all that area covers.
        pixels.row(21)[3] = 0x00FFFFFF;
        view.title = "Renamed";
        display->present({view}, {150, 99, 151, 100});
        EXPECT_EQ(shown_pixel(window, 50 * scale, 49 * scale), 0x123456u);
        EXPECT_EQ(shown_pixel(window, 0, 0), 0xFF0000u);
        EXPECT_STREQ(SDL_GetWindowTitle(window), "Renamed");

        // Pixels that do not hold what they claim are not read.
        gdi::Surface broken;
        // Only the size is set and no pixels are stored for it. The OS window must keep the
        // picture it had.
        broken.width = 206;
        broken.height = 124;
        view.pixels = &broken;
        display->present({view}, view.content);
        EXPECT_EQ(shown_pixel(window, 50 * scale, 49 * scale), 0x123456u);

        // A window no longer shown loses its OS window.
        const Uint32 id = SDL_GetWindowID(window);
        display->present({}, {});
        EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
    }
}

// A grey 100 x 80 window titled "Owner" at (200, 100) and a dark 20 x 30
// drop-down list of it, each view over pixels of its own.
struct OwnerWithList {
    gdi::Surface pixels{100, 80, 0x00C0C0C0};
    gdi::Surface list{20, 30, 0x00000080};
    backend::WindowView owner;
    backend::WindowView drop;

    // The views point into this object's own surfaces, which must therefore outlive every present
    // call using them. The list's content rectangle is left for each test to set.
    OwnerWithList()
    {
        owner.window = reinterpret_cast<HWND>(std::uintptr_t{7});
        owner.content = {200, 100, 300, 180};
        owner.pixels = &pixels;
        owner.title = "Owner";
        drop.owner = owner.window;
        drop.pixels = &list;
        drop.drop_down = true;
    }
    // A copy's views would still point at the surfaces of the object it was copied from.
    OwnerWithList(const OwnerWithList&) = delete;
    OwnerWithList& operator=(const OwnerWithList&) = delete;
};

TEST(SdlDisplay, AMenuListDropsDownInsideItsOwnerWhereItFitsElseInAPopup)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    OwnerWithList views;
    backend::WindowView& owner = views.owner;
    backend::WindowView& drop = views.drop;
    const auto os_windows = [] {
        int n = 0;
        // Adds 1 for each id in use, so popups count as well as titled windows.
        for (Uint32 id = 1; id < 1000; ++id) n += SDL_GetWindowFromID(id) != nullptr;
        return n;
    };

    // Relative to the owner at (200, 100), the list covers (10, 10) up to but not including (30,
    // 40). The second sample below is thus the first point past its lower right corner.
    drop.content = {210, 110, 230, 140};  // inside the owner
    display->present({drop, owner}, owner.content);
    SDL_Window* window = window_titled("Owner");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(os_windows(), 1);
    EXPECT_EQ(shown_pixel(window, 10, 10), 0x000080u);
    EXPECT_EQ(shown_pixel(window, 30, 40), 0xC0C0C0u);

    drop.content = {290, 170, 310, 200};  // reaching beyond it: a popup of its own
    // The changed area spans both the list's old place and its new one, so the owner's pixels at
    // (10, 10) are restored in the same call.
    display->present({drop, owner}, {210, 110, 310, 200});
    EXPECT_EQ(os_windows(), 2);
    EXPECT_EQ(shown_pixel(window, 10, 10), 0xC0C0C0u);

    // Closed: the popup goes, the owner stays.
    display->present({owner}, drop.content);
    EXPECT_EQ(os_windows(), 1);
    EXPECT_NE(window_titled("Owner"), nullptr);
}

TEST(SdlDisplay, WhereTheCompositorPlacesWindowsAListMovesIntoItsOwnerAndIsClickedThere)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // OsWindows is used directly here, without a backend to start SDL, so the test starts the
    // video subsystem itself.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    {
        // The enclosing block destroys the OS windows before the video subsystem is shut down. The
        // true argument selects the case where the program cannot choose window positions.
        backend::sdl::OsWindows windows(backend::sdl::DisplayArea{}, true);
        OwnerWithList views;
        const backend::WindowView& owner = views.owner;
        backend::WindowView& drop = views.drop;
        drop.content = {290, 170, 310, 200};  // 10 beyond its owner's right, 20 below it

        windows.present({drop, owner}, {200, 100, 310, 200});
        SDL_Window* window = window_titled("Owner");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(SDL_GetWindowFromID(SDL_GetWindowID(window) + 1), nullptr);  // no popup of its own
        // Moved 10 left and 20 up, the list starts at layer (280, 150), which is (80, 50) in the
        // owner. The samples one pixel to the left and one above still show the owner.
        EXPECT_EQ(shown_pixel(window, 80, 50), 0x000080u);
        EXPECT_EQ(shown_pixel(window, 79, 50), 0xC0C0C0u);
        EXPECT_EQ(shown_pixel(window, 80, 49), 0xC0C0C0u);
        const Uint32 id = SDL_GetWindowID(window);
        // The value (-1, -1) stands for no point returned, which none of the expected points
        // equals.
        const auto at = [&](int x, int y) { return windows.screen_point(id, x, y).value_or(POINT{-1, -1}); };
        // The click is 5 in from the list's shown corner on both axes, and so maps to 5 in from
        // its corner in the layer: 290 + 5 and 170 + 5. The shift made for display must be undone,
        // or the list would get clicks at the wrong place.
        EXPECT_EQ(at(85, 55).x, 295);  // inside the list: where the layer has it
        EXPECT_EQ(at(85, 55).y, 175);
        EXPECT_EQ(at(10, 10).x, 210);  // elsewhere: the owner's own point
        EXPECT_EQ(at(10, 10).y, 110);

        // Closed: what it covered is shown again, and clicks there are the owner's.
        windows.present({owner}, drop.content);
        EXPECT_EQ(shown_pixel(window, 85, 55), 0xC0C0C0u);
        // With the list gone, the same point is plain owner again: 200 + 85.
        EXPECT_EQ(at(85, 55).x, 285);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlDisplay, ScaleComesFromTheEnvironmentThenTheSettingThenTheDisplay)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    struct Case {
        const char* environment;
        int setting;
        int scale;
    } cases[] = {
        {nullptr, 0, 1},  // the dummy display tells no density
        {nullptr, 3, 3},
        {"2", 3, 2},
        {"", 2, 2},
        {"4", 3, 3},  // out of range: ignored
        {"2x", 0, 1},
    };
    // A valid environment value wins over the setting. An empty or refused one falls through to
    // the setting, and with a setting of 0 the display decides: "4" with setting 3 gives 3, while
    // "2x" with setting 0 gives 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment ? c.environment : "(unset)");
        if (c.environment) setenv("ZARKANE_SCALE", c.environment, 1);
        else unsetenv("ZARKANE_SCALE");
        const backend::sdl::DisplayArea area = backend::sdl::display_area(c.setting);
        EXPECT_EQ(area.scale, c.scale);
        // Integer division drops the rest: scale 3 gives a width of 341 and a height of 256.
        EXPECT_EQ(area.width, 1024 / c.scale);
        EXPECT_EQ(area.height, 768 / c.scale);
    }
    unsetenv("ZARKANE_SCALE");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // Zero is the answer for text that is no usable scale. The whole text must match, so a leading
    // space or a second digit is refused as well.
    for (const char* text : {"0", "4", "12", "-1", " 2", "two"})
        EXPECT_EQ(backend::sdl::parse_scale(text, "a test"), 0) << text;
    EXPECT_EQ(backend::sdl::parse_scale("", "a test"), 0);
    EXPECT_EQ(backend::sdl::parse_scale("3", "a test"), 3);
}

TEST(SdlDisplay, EventsKeptWhileTheProgramIsBusyAreRoutedInOrderAtTheNextPoll)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    // Drops whatever is already queued from starting up, so that it cannot mix with the keys
    // pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto push_key = [](SDL_Scancode scancode, SDL_Keycode sym, bool down) {
        SDL_Event event{};
        event.key = sdl_key(scancode, sym, down);
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&event);
    };
    // The high bit of GetKeyState tells that the key is down; the low bit is only the toggle
    // state.
    const auto held = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };

    // Taken from the OS while the program draws, but not routed.
    push_key(SDL_SCANCODE_A, SDLK_a, true);
    display->keep_alive(0);
    // An empty SDL queue shows that keep_alive took the press, while the key state checked next
    // shows it has not been delivered yet.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    EXPECT_FALSE(held('A'));

    // What arrives later is routed after it.
    push_key(SDL_SCANCODE_A, SDLK_a, false);
    push_key(SDL_SCANCODE_B, SDLK_b, true);
    // The kept press of A goes first, then its release, then the press of B. Routed after the
    // release, the kept press would leave A held.
    display->poll_events();
    EXPECT_FALSE(held('A'));
    EXPECT_TRUE(held('B'));
}

TEST(SdlDisplay, NoDesktopToShowTheWindowsOnIsSaidWithWhatToDo)
{
    // A Wayland desktop named but not there, and no X server: nothing is shown.
    const std::string runtime = ::testing::TempDir();
    // Naming the driver stops SDL from trying others. The value stays in the process afterwards,
    // which is why each test that starts SDL sets it again.
    setenv("SDL_VIDEODRIVER", "wayland", 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "no-such-desktop", 1);
    ::testing::internal::CaptureStderr();
    const auto display = backend::make_sdl_backend();
    // The capture ends before any check, so that a failure message reaches the real error stream.
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(display);
    EXPECT_NE(said.find("display: SDL could not reach a desktop"), std::string::npos) << said;
    EXPECT_NE(said.find("with XWayland installed (Debian: xwayland), which sets DISPLAY"), std::string::npos) << said;
}

// A mono 8-bit WAV file of the given number of samples.
std::string wav_bytes(std::uint32_t samples)
{
    const auto le32 = [](std::uint32_t v) {
        // The top byte needs no mask, since shifting by 24 leaves just 8 bits.
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    const auto le16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    // The RIFF size leaves out its own 8-byte start: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples. With one byte per sample, the byte rate
    // equals the sample rate of 8000.
    std::string wav = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
                      le32(8000) + le16(1) + le16(8) + "data" + le32(samples);
    // Unsigned 8-bit sound has its middle at 0x80, so the samples are silence; 4000 of them last
    // half a second.
    wav.append(samples, char(0x80));
    return wav;
}

// Nothing is asserted about the sounds themselves: the test passes when every call returns without
// a crash and the backend can be made.
TEST(SdlDisplay, SoundsNeverFailLoudly)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    const std::string folder = ::testing::TempDir();
    std::ofstream(folder + "good.wav", std::ios::binary) << wav_bytes(4000);
    // 30 bytes end inside the format chunk, whose data runs from byte 20 to byte 36.
    std::ofstream(folder + "short.wav", std::ios::binary) << wav_bytes(4000).substr(0, 30);
    std::ofstream(folder + "noise.wav", std::ios::binary) << "not a sound at all";
    for (const char* name : {"good.wav", "short.wav", "noise.wav", "missing.wav", "good.wav"})
        display->play_sound(folder + name);
    display->play_sound("");
    display->play_sound("");
    // The first backend is destroyed before the audio driver is changed, so the second one starts
    // its audio afresh.
    display.reset();

    // No sound device at all is silent too.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto deaf = backend::make_sdl_backend();
    ASSERT_TRUE(deaf);
    deaf->play_sound(folder + "good.wav");
}

}  // namespace
