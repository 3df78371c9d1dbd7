// The SDL display without an X server: key codes from SDL key events, and the
// composed screen reaching the window surface (SDL's dummy video driver).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_keymap.h"
#include "platform/gdi/surface.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

using namespace platform;

namespace {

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
    EXPECT_FALSE(backend::sdl::key_event(sdl_key(SDL_SCANCODE_MUTE, SDLK_MUTE)));
}

TEST(SdlDisplay, PresentShowsTheScreenInTheWindow)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->screen_width(), 1024);
    EXPECT_EQ(display->screen_height(), 768);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);

    gdi::Surface screen(1024, 768, 0x00123456);
    screen.row(0)[0] = 0x00FF0000;
    screen.row(767)[1023] = 0x000000FF;
    display->present(screen);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    const auto pixel = [shown](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
        return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
    };
    EXPECT_EQ(pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(500, 400), 0x123456u);
    EXPECT_EQ(pixel(1023, 767), 0x0000FFu);

    // A screen smaller than the window (a resize on its way): black beyond it.
    display->present(gdi::Surface(800, 600, 0x00FFFFFF));
    EXPECT_EQ(pixel(799, 599), 0xFFFFFFu);
    EXPECT_EQ(pixel(800, 10), 0u);
    EXPECT_EQ(pixel(10, 600), 0u);

    // A broken surface is ignored, not read past its pixels.
    gdi::Surface broken;
    broken.width = 1024;
    broken.height = 768;
    display->present(broken);
    EXPECT_EQ(pixel(799, 599), 0xFFFFFFu);
}

TEST(SdlDisplay, EventsKeptWhileTheProgramIsBusyAreRoutedInOrderAtTheNextPoll)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto push_key = [](SDL_Scancode scancode, SDL_Keycode sym, bool down) {
        SDL_Event event{};
        event.key = sdl_key(scancode, sym, down);
        SDL_PushEvent(&event);
    };
    const auto held = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };

    // Taken from the OS while the program draws, but not routed.
    push_key(SDL_SCANCODE_A, SDLK_a, true);
    display->keep_alive(0);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    EXPECT_FALSE(held('A'));

    // What arrives later is routed after it.
    push_key(SDL_SCANCODE_A, SDLK_a, false);
    push_key(SDL_SCANCODE_B, SDLK_b, true);
    display->poll_events();
    EXPECT_FALSE(held('A'));
    EXPECT_TRUE(held('B'));
}

// A mono 8-bit WAV file of the given number of samples.
std::string wav_bytes(std::uint32_t samples)
{
    const auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    const auto le16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string wav = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
                      le32(8000) + le16(1) + le16(8) + "data" + le32(samples);
    wav.append(samples, char(0x80));
    return wav;
}

TEST(SdlDisplay, SoundsNeverFailLoudly)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto display = backend::make_sdl_backend();
    ASSERT_TRUE(display);
    const std::string folder = ::testing::TempDir();
    std::ofstream(folder + "good.wav", std::ios::binary) << wav_bytes(4000);
    std::ofstream(folder + "short.wav", std::ios::binary) << wav_bytes(4000).substr(0, 30);
    std::ofstream(folder + "noise.wav", std::ios::binary) << "not a sound at all";
    for (const char* name : {"good.wav", "short.wav", "noise.wav", "missing.wav", "good.wav"})
        display->play_sound(folder + name);
    display->play_sound("");
    display->play_sound("");
    display.reset();

    // No sound device at all is silent too.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto deaf = backend::make_sdl_backend();
    ASSERT_TRUE(deaf);
    deaf->play_sound(folder + "good.wav");
}

}  // namespace
