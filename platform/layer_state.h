// The layer's whole world in one value: every window, class, menu, message,
// timer, key, device context and clock reading a process finds at its start
// is a member here, and its default initialiser is that start. Putting the
// world back is one assignment of a fresh value, so a new piece of state is
// put back simply by being a member.
//
// What is not the world stays outside: the counters that give out handles
// (a handle stays unique for the whole run, so a stale one from an earlier
// world finds nothing), the display, and caches of what never changes
// (fonts, stock objects, loaded pointers and icons, resized pictures, the
// registered resource bundles).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/types.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/keyboard_state.h"
#include "platform/win/menu_object.h"
#include "platform/win/screen.h"
#include "platform/win/timer.h"
#include "platform/win/window_object.h"

namespace platform {

struct LayerState {
    // The window manager.
    win::WindowTable windows;
    std::vector<std::unique_ptr<win::WindowClass>> classes;
    bool built_in_classes_registered = false;
    win::Desktop desktop;
    std::deque<MSG> messages;
    std::vector<win::Timer> timers;
    std::uint64_t timer_fire_order = 0;
    win::KeyboardTable keyboard;
    win::MenuTable menus;
    win::ScreenState screen;
    win::clock::ClockState clock;
    unsigned random_seed = 1;
    // Window device contexts handed out and not yet released.
    std::unordered_map<HDC, HWND> window_dcs;
    // While a parent paints all its children bottom to top, a child that has
    // painted need not repaint the siblings above it: they follow anyway.
    int painting_children = 0;

    // Drawing: every device context, of windows and of memory bitmaps.
    gdi::ContextTable device_contexts;
};

// The live world, kept until the process ends (never torn down by the exit
// handlers, which may still reach windows through the display).
LayerState& layer_state();

// Puts the whole layer back as a new process finds it, without calling any
// window procedure, on a fresh headless display.
void reset_layer();

}  // namespace platform
