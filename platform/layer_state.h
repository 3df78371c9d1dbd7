// The layer's whole world in one value: every window, class, menu, message,
// timer, key, device context, control, dialog, open file and clock reading a
// process finds at its start is a member here, and its default initialiser
// is that start. Putting the
// world back is one assignment of a fresh value, so a new piece of state is
// put back simply by being a member.
//
// The header sits above the layer's folders so that it may hold what each
// of them keeps; its members are plain values whose destructors reach no
// other part of the world.
//
// What is not the world stays outside: the counters that give out handles
// (a handle stays unique for the whole run, so a stale one from an earlier
// world finds nothing), the display, and caches of what never changes
// (fonts, stock objects, loaded pointers and icons, resized pictures, the
// registered resource bundles). So do brushes, pens, fonts and bitmaps: a
// program keeps some for its whole run (the dialog font, the stock objects),
// and one a test forgot is out of reach of every later test, as its handle
// is never given out again.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/access/accessible_model.h"
#include "platform/commdlg/colour_well_state.h"
#include "platform/controls/button_state.h"
#include "platform/controls/control_registry.h"
#include "platform/controls/edit_state.h"
#include "platform/controls/list_box_state.h"
#include "platform/crt/file_table.h"
#include "platform/gdi/device_context.h"
#include "platform/portable/file_searches.h"
#include "platform/types.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/keyboard_state.h"
#include "platform/win/menu_object.h"
#include "platform/win/screen.h"
#include "platform/win/timer.h"
#include "platform/win/window_object.h"

namespace platform {

namespace win {
struct MenuTracking;
}  // namespace win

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
    win::MenuTracking* open_menu = nullptr;  // the loop running it owns it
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

    // The standard controls' own state, by window.
    controls::ControlRegistry<controls::ButtonState> buttons;
    controls::ControlRegistry<controls::EditState> edits;
    controls::ControlRegistry<controls::ListBoxState> list_boxes;
    controls::ControlRegistry<commdlg::ColourWell> colour_wells;

    // Common dialogs: what CommDlgExtendedError reports, and the session
    // (a pointer to the caller's) of each open dialog.
    DWORD common_dialog_error = 0;
    std::unordered_map<HWND, std::any> dialog_sessions;

    // Who hears of the accessible model's events (a screen reader's bridge).
    std::function<void(const access::Event&)> access_listener;

    // Files: closed when the world is replaced.
    crt::FileTable files;
    portable::FileSearches file_searches;
};

// The live world, kept until the process ends (never torn down by the exit
// handlers, which may still reach windows through the display).
LayerState& layer_state();

// Puts the whole layer back as a new process finds it, without calling any
// window procedure, on a fresh headless display.
void reset_layer();

}  // namespace platform
