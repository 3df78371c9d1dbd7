// What a scenario test's steps see and do: queries about windows, controls,
// menus, pointers and screen pixels, and user actions fed in as real input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/frame_hit.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace platform::testing {

class Driver;

// Modifier keys held around a key press.
enum Mods : unsigned { NoMods = 0, Shift = 1, Ctrl = 2, Alt = 4 };

class Ui {
public:
    explicit Ui(Driver& driver) : m_driver(driver) {}

    // Windows.
    std::vector<HWND> top_windows() const;  // visible top-level windows, topmost first
    HWND active() const;
    HWND focus() const;
    HWND find_caption(const std::string& caption) const;  // topmost visible one with that caption, or NULL
    HWND find_dialog(int templateId) const;                // topmost visible one built from that template
    int template_id(HWND window) const;                    // 0 for windows not made from a template
    std::string caption(HWND window) const;
    std::string class_name(HWND window) const;
    RECT window_rect(HWND window) const;  // screen pixels, frame included
    RECT client_rect(HWND window) const;  // the client area in screen pixels
    bool enabled(HWND window) const;
    bool visible(HWND window) const;
    UINT show_cmd(HWND window) const;

    // Controls of a dialog, by id.
    HWND control(HWND dialog, int id) const;
    std::string text(HWND dialog, int id) const;
    // The text of a message box (its first static control).
    std::string message_text(HWND box) const;
    bool checked(HWND dialog, int id) const;
    std::vector<std::string> list_items(HWND dialog, int id) const;
    int list_selection(HWND dialog, int id) const;  // -1 when none

    // Menus, pointers, screen.
    bool menu_grayed(HWND window, int commandId) const;
    int class_pointer_id(HWND window) const;  // resource id of the class pointer (IDC_ARROW, IDC_IBEAM built in)
    int current_pointer_id() const;           // the pointer shown now
    // The pixel the display shows at a screen point: the topmost window's
    // there (the program's drawing presented first); CLR_INVALID where no
    // window's menu bar or client area is (nor its frame, where the host
    // draws none).
    COLORREF screen_pixel(int x, int y) const;
    // The display's picture of a window (menu bar and client area, framed
    // where the host draws no frames) as now presented; null when the window
    // is not shown.
    const gdi::Surface* window_picture(HWND window) const;
    // What the desktop does with a left press at a screen point: where it
    // draws no frames (HeadlessBackend::set_host_draws_frames), it moves a
    // window by the caption the layer draws and sizes it by its edges.
    backend::FrameHit frame_hit(int x, int y) const;
    std::int64_t now_ms() const;  // the layer's clock

    // Mouse, at screen points or on controls (the control's centre).
    void move_mouse(int x, int y);
    void mouse_down(int x, int y);
    void mouse_up(int x, int y);
    void click(int x, int y);
    void click_client(HWND window, int x, int y);  // client coordinates
    void click_control(HWND dialog, int id);
    void click_control(int id);  // on the active window

    // Keyboard: a press and release, with modifiers held around it.
    void key(int vk, unsigned mods = NoMods);
    void key_down(int vk, bool keypad = false);
    void key_up(int vk, bool keypad = false);
    // A keypad key (VK_NUMPAD0..9, VK_DECIMAL, VK_MULTIPLY, VK_ADD, VK_SUBTRACT).
    void keypad(int vk);
    void set_num_lock(bool on);
    void type(const std::string& text);

    // The menu command of window: a click on its title, then (at the next
    // wait, inside the menu's own loop) a click on the item; a greyed item
    // stays open and is then left with Esc.
    void choose_menu(HWND window, int commandId);
    // The window manager's actions, arriving as they do from the desktop:
    // its close button, its maximise, minimise and restore, and a move of the
    // window by its title bar to put the client area's top left at (x, y).
    void close(HWND window);
    void set_state(HWND window, backend::ViewState state);
    void move_to(HWND window, int x, int y);
    void alt_f4();
    void advance(std::int64_t ms);

private:
    Driver& m_driver;
};

}  // namespace platform::testing
