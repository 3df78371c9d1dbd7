// The window type and Motif hints, kept apart: Xlib's header defines many short names.
#include "platform/backend/sdl/sdl_window_kind.h"

#include <SDL_syswm.h>

#include <array>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::backend::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The Motif window manager hints, as X11 window managers read them.
constexpr long motif_functions = 1;
constexpr long motif_decorations = 2;
// The function bits go into the second field of the hints and the decoration bits into the third.
// The same number means different things in each: 4 is "move" here but "resize handle" below.
constexpr long motif_func_resize = 2;
constexpr long motif_func_move = 4;
constexpr long motif_func_minimise = 8;
constexpr long motif_func_maximise = 16;
constexpr long motif_func_close = 32;
constexpr long motif_decor_border = 2;
constexpr long motif_decor_resize_handle = 4;
constexpr long motif_decor_title = 8;
constexpr long motif_decor_menu = 16;
constexpr long motif_decor_minimise = 32;
constexpr long motif_decor_maximise = 64;

// Builds the hints from the least a window gets, moving and a border, and adds a bit for each
// thing it has. A box without a caption still gives its function, just no button. A captioned,
// fixed-size window with only a close box gives functions 4 | 32 = 36 and decorations 2 | 8 | 16 =
// 26.
std::array<long, 5> motif_hints(const Decorations& d, bool resizable)
{
    long functions = motif_func_move;
    long decorations = motif_decor_border;
    if (resizable) {
        functions |= motif_func_resize;
        decorations |= motif_decor_resize_handle;
    }
    if (d.close_box) functions |= motif_func_close;
    if (d.minimise_box) functions |= motif_func_minimise;
    if (d.maximise_box) functions |= motif_func_maximise;
    // The boxes sit on the title bar: without a caption there is none to hold them.
    if (d.caption) {
        decorations |= motif_decor_title;
        if (d.close_box) decorations |= motif_decor_menu;
        if (d.minimise_box) decorations |= motif_decor_minimise;
        if (d.maximise_box) decorations |= motif_decor_maximise;
    }
    // The first field says which of the others count: 1 | 2 = 3 makes functions and decorations
    // valid, and the two zeros at the end are ignored.
    return {motif_functions | motif_decorations, functions, decorations, 0, 0};
}

}  // namespace
#endif

void mark_window_kind(SDL_Window* window, WindowKind kind, const Decorations& decorations, bool resizable)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the structure the caller was built with, so
    // it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window x = info.info.x11.window;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom value = XInternAtom(
        display, kind == WindowKind::Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL", False);
    // Format 32 means an array of C longs to Xlib, even where a long has 64 bits. Atom and the
    // hints' long both fit that; an array of 32-bit integers would not.
    XChangeProperty(display, x, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const std::array<long, 5> hints = motif_hints(decorations, resizable);
    XChangeProperty(display, x, motif, motif, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints.data()),
                    static_cast<int>(hints.size()));
    // Xlib only buffers these requests; the flush sends them now, so that they are on their way
    // before the window is shown.
    XFlush(display);
#else
    (void)window;
    (void)kind;
    (void)decorations;
    (void)resizable;
#endif
}

}  // namespace platform::backend::sdl
