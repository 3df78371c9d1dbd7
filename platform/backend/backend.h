// What the window manager needs from a display: showing each top-level window
// apart, waiting for input, pointers, icon and sound. One backend is installed
// per process: SDL in the program, headless in tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::backend {

// A 32 x 32 two-colour pointer. Pixel values: 0 transparent, 1 black,
// 2 white, 3 inverted.
struct CursorImage {
    int hotX = 0;
    int hotY = 0;
    std::array<std::uint8_t, 32 * 32> pixels{};
};

// A colour picture with transparency (0xAARRGGBB, rows top first).
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

enum class ViewState { Normal, Minimised, Maximised };

// What a window is to the desktop: the program's main window, or a dialog
// (a message box among them) that a window manager frames as one.
enum class WindowKind { Main, Dialog };

// The frame parts a window's styles ask for, drawn by the window manager.
struct Decorations {
    bool caption = true;
    bool close_box = true;
    bool minimise_box = false;
    bool maximise_box = false;
};

// The parts of a frame the layer draws that a desktop without frames of its
// own acts on, relative to the top left of the window's framed picture: the
// caption a press drags the window by (empty: none, or a window that does
// not move, as a maximised one), the boxes and icon on it that the layer
// answers itself, and the edges the window is sized by.
struct FrameParts {
    RECT caption{};
    std::array<RECT, 4> buttons{};  // empty ones are left out
    int sizing_edge = 0;            // the edges' width; 0: not sizable
};

// One top-level window as the display gets it: the part below the caption
// that the window manager draws (menu bar and client area), where the layer
// places it on its screen, and its pixels; and the whole window with frame
// and caption as the layer draws them, for a desktop that draws none.
struct WindowView {
    HWND window = nullptr;
    HWND owner = nullptr;          // the top-level owner; null for none
    RECT content{};                // screen rectangle of the menu bar and client area
    const gdi::Surface* pixels = nullptr;
    POINT offset{};                // the content's top left inside pixels
    // The window with its frame and caption (a maximised window's frame
    // edges lie beyond the screen and are left out), its top left inside
    // pixels, and what of it the desktop acts on.
    RECT framed{};
    POINT framed_offset{};
    FrameParts frame_parts;
    std::string title;
    ViewState state = ViewState::Normal;
    bool drop_down = false;        // an open menu's list: no frame, above its owner
    bool active = false;
    bool resizable = false;
    WindowKind kind = WindowKind::Main;
    Decorations decorations;
    // The OS resized the window and the program has not repainted it yet:
    // its OS window keeps showing the last picture rather than an erased one
    // (the program may be pausing, as at start, before it paints).
    bool awaiting_paint = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Screen size in pixels at start-up.
    virtual int screen_width() const = 0;
    virtual int screen_height() const = 0;
    // Shows the visible top-level windows, topmost first, each apart. changed
    // is the part of the screen whose pixels changed since the last call (it
    // may reach beyond the screen, where windows may lie too).
    virtual void present(const std::vector<WindowView>& views, const RECT& changed) = 0;
    // Feeds the OS input that has arrived into the layer (platform/backend/input.h),
    // in the order it arrived, without waiting. Only the layer's queue calls it,
    // so input is routed nowhere else.
    virtual void poll_events() = 0;
    // Waits until input has been fed or timeoutMs has passed on the layer's
    // clock (-1: no timeout). Never spins.
    virtual void wait_events(int timeoutMs) = 0;
    // Keeps the OS window alive while the program draws or pauses without
    // reading messages: waits up to waitMs (0: not at all) for the OS, answers
    // what the OS window itself needs, and keeps every OS event, in order, for
    // the next poll_events. Routes nothing into the layer.
    virtual void keep_alive(int waitMs) = 0;
    virtual void set_cursor(const CursorImage* cursor) = 0;  // null: the arrow
    virtual void set_icon(const IconImage* icon) = 0;
    // Plays a WAV file without waiting; an empty path stops. Silent on any failure.
    virtual void play_sound(const std::string& path) = 0;
    // Opens an existing file, by its absolute host path, in the desktop's
    // program for it, without waiting for that program; false when none
    // could be started.
    virtual bool open_document(const std::string& path) = 0;
    // True when window's OS window shows the frame and caption the layer
    // draws (framed in its view), the desktop drawing none around it: presses
    // on the caption's boxes and icon then reach the layer.
    virtual bool shows_frame(HWND) const { return false; }
    // True when the layer's clock should be the virtual one that jumps to the
    // next due time instead of waiting (the headless backend in tests).
    virtual bool uses_virtual_clock() const { return false; }
};

// Keeps backend as the one display, closing the one before. Only the window
// manager's install_display calls it: the screen and clock follow the display.
void hold_backend(std::unique_ptr<Backend> backend);
// The installed display; stops the program with a message when there is none.
Backend& current_backend();

}  // namespace platform::backend
