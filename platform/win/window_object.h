// The window manager's record of one window and the table that maps handles
// to live windows (handles are never reused, so a stale one finds nothing).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/access/drawn_part.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"
#include "platform/win/handle_table.h"

namespace platform::win {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
    HICON icon = nullptr;
};

enum class ShowState { Normal, Minimised, Maximised };

struct Window {
    HWND handle = nullptr;
    WindowClass* window_class = nullptr;
    WNDPROC proc = nullptr;
    DLGPROC dialog_proc = nullptr;  // dialogs only
    bool is_dialog = false;
    DWORD style = 0;
    DWORD ex_style = 0;
    int id = 0;
    HWND parent = nullptr;            // child windows
    HWND owner = nullptr;             // top-level windows
    std::vector<HWND> children;       // top of the z-order first, which is creation order
    RECT rect{};                      // top-level: screen, frame included; child: parent's client
    std::string text;
    HFONT font = nullptr;
    HFONT own_font = nullptr;         // the dialog font, deleted with the window
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    int template_id = 0;
    bool has_invalid = false;
    RECT invalid{};                   // client coordinates
    bool resized_by_os = false;       // top-level: the OS resized it and it has not painted since
    std::unique_ptr<gdi::Surface> surface;  // top-level windows: the whole window, frame included
    ShowState show_state = ShowState::Normal;
    RECT restored{};                  // top-level placement while not minimised or maximised
    bool shown_before = false;        // top-level: erased again when shown after a hide
    bool restore_maximised = false;   // a minimised window that was maximised returns maximised
    HWND last_focus = nullptr;        // focus to give back when the window is activated again
    bool destroying = false;
    std::vector<access::DrawnPart> drawn_parts;  // what the program drew here and described

    bool is_child() const { return parent != nullptr; }
    bool visible() const;
    bool enabled() const;
};

using WindowTable = HandleTable<Window, 0x10010>;

// The live window of a handle; null for null, unknown or destroyed handles.
Window* find(HWND hwnd);
Window& add_window(std::unique_ptr<Window> window);  // assigns the handle
void remove_window(HWND hwnd);

Window* top_level_of(Window* window);
// True when hwnd is ancestor itself or lies anywhere below it.
bool is_same_or_descendant(HWND ancestor, HWND hwnd);
// Visible, and every ancestor visible too.
bool really_visible(const Window& window);

}  // namespace platform::win
