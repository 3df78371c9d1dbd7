// Input from the backend becomes queued messages: mouse input for the window
// under the pointer (or the capture), keys and characters for the focus.
#include "platform/backend/input.h"

#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/keyboard_state.h"
#include "platform/win/nonclient_messages.h"
#include "platform/win/pointers.h"
#include "platform/win/queue_internal.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Turns raw input into posted messages after updating the pointer and key tables. Mouse moves and
// buttons go to the capture window if there is one, otherwise to the window hit; keys, text and
// the wheel go to keyboard_target. A key is recorded on arrival, but the state GetKeyState reads
// changes only when its message is taken from the queue, whereas mouse buttons change it at once.
// The mouse flags come from that state.
WPARAM mouse_key_flags()
{
    WPARAM flags = 0;
    if (GetKeyState(VK_LBUTTON) & 0x8000) flags |= MK_LBUTTON;
    if (GetKeyState(0x02) & 0x8000) flags |= MK_RBUTTON;
    if (GetKeyState(VK_SHIFT) & 0x8000) flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) & 0x8000) flags |= MK_CONTROL;
    return flags;
}

LPARAM client_point(HWND hwnd, POINT screenPoint)
{
    ScreenToClient(hwnd, &screenPoint);
    return MAKELPARAM(screenPoint.x, screenPoint.y);
}

// A focus window that no longer exists gives way to the active one. Null means neither exists, and
// the caller must then do without a message.
HWND keyboard_target()
{
    const Desktop& d = desktop();
    if (find(d.focus)) return d.focus;
    return find(d.active) ? d.active : nullptr;
}

WPARAM hit_code(Hit hit)
{
    switch (hit) {
    case Hit::MenuBar: return HTMENU;
    case Hit::Caption: return HTCAPTION;
    case Hit::SystemIcon: return HTSYSMENU;
    case Hit::MinimiseBox: return HTMINBUTTON;
    case Hit::MaximiseBox: return HTMAXBUTTON;
    case Hit::CloseBox: return HTCLOSE;
    default: return HTBORDER;
    }
}

}  // namespace

}  // namespace platform::win

namespace platform::input {

void mouse_move(int x, int y)
{
    using namespace win;
    ensure_started();
    const POINT p{x, y};
    desktop().pointer = p;
    update_pointer_at(p);
    // The capture window gets the move wherever the pointer is, so its client coordinates may be
    // negative or beyond its size.
    if (const HWND capture = GetCapture()) {
        post_input(capture, WM_MOUSEMOVE, mouse_key_flags(), client_point(capture, p));
        return;
    }
    Hit hit = Hit::Nowhere;
    const HWND h = window_at(p, &hit);
    const Window* w = find(h);
    if (!w || hit != Hit::Client || !w->enabled() || !top_level_of(find(h))->enabled()) return;
    post_input(h, WM_MOUSEMOVE, mouse_key_flags(), client_point(h, p));
}

void mouse_button(int x, int y, MouseButton button, bool down)
{
    using namespace win;
    ensure_started();
    const POINT p{x, y};
    desktop().pointer = p;
    const bool left = button == MouseButton::Left;
    // Recorded before the flags are gathered, so a left press already carries MK_LBUTTON and its
    // release no longer does.
    record_mouse_button(left ? VK_LBUTTON : 0x02, down);
    const UINT message = left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    if (const HWND capture = GetCapture()) {
        post_input(capture, message, mouse_key_flags(), client_point(capture, p));
        return;
    }
    Hit hit = Hit::Nowhere;
    const HWND h = window_at(p, &hit);
    Window* w = find(h);
    if (!w) return;
    Window* top = top_level_of(w);
    // A window disabled by a modal box ignores clicks.
    if (!top->enabled()) return;
    if (down && desktop().active != top->handle) activate(top->handle, true);
    // Activation can run program code that destroys the window, so the handle is checked again
    // before it is used.
    if (!find(h)) return;
    if (hit == Hit::Client) {
        if (find(h)->enabled()) post_input(h, message, mouse_key_flags(), client_point(h, p));
        return;
    }
    // Frame clicks go to the top-level window with the hit code and screen coordinates, unlike
    // client clicks; right clicks on the frame post nothing.
    if (left) post_input(top->handle, down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP, hit_code(hit), MAKELPARAM(x, y));
}

void mouse_wheel(int x, int y, int delta)
{
    using namespace win;
    const HWND target = keyboard_target();
    if (target) post_input(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(mouse_key_flags()), delta), MAKELPARAM(x, y));
}

void key(const KeyEvent& event)
{
    using namespace win;
    ensure_started();
    const RecordedKey k = record_key(event);
    // Read after record_key, so a press of Alt already counts as down and its release does not;
    // the test for VK_MENU keeps that release a system key.
    const bool alt_down = key_down_on_arrival(VK_MENU);
    const bool sys = alt_down || k.vk == VK_MENU || k.vk == VK_F10;
    UINT message = event.down ? WM_KEYDOWN : WM_KEYUP;
    if (sys) message = event.down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    // The low bits hold a repeat count of 1; bit 29 is Alt, bit 30 already down, bit 31 a release.
    // Letting go of a held key without Alt gives 0xC0000001.
    LPARAM lParam = 1;
    if (alt_down) lParam |= LPARAM{1} << 29;
    if (k.was_down) lParam |= LPARAM{1} << 30;
    if (!event.down) lParam |= static_cast<LPARAM>(1u << 31);
    if (const HWND target = keyboard_target()) {
        post_input(target, message, static_cast<WPARAM>(k.vk), lParam);
    } else {
        // With no target there is no message to be taken later, so the key state is brought up to
        // date here.
        apply_key_message(message, static_cast<WPARAM>(k.vk), lParam);
    }
}

void text(const char* utf8)
{
    using namespace win;
    if (!utf8) return;
    const HWND target = keyboard_target();
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        unsigned code = *s++;
        int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        // Strips the UTF-8 length marker from the lead byte. For 0xC3 0xA9, extra is 1 and the
        // mask 0x1F leaves 3; the next byte makes it (3 << 6) | 0x29, which is 0xE9.
        if (extra) code &= 0x3F >> extra;
        // Stops at the first byte that is not a continuation, the terminator included, so a
        // cut-off sequence cannot read past the end.
        for (; extra > 0 && (*s & 0xC0) == 0x80; --extra) code = (code << 6) | (*s++ & 0x3F);
        if (code < 0x20 || code == 0x7F) continue;
        // Characters travel as single bytes, so code points above 0xFF become a question mark.
        if (target) post_input(target, WM_CHAR, code <= 0xFF ? code : '?', 1);
    }
}

void resize_screen(int width, int height)
{
    using namespace win;
    ensure_started();
    set_screen_size(width, height);
    // Works on a copy because a WM_SIZE handler may create, destroy or reorder top-level windows;
    // each handle is looked up again for the same reason.
    for (HWND h : std::vector<HWND>(desktop().z_order)) {
        Window* w = find(h);
        if (!w || w->show_state != ShowState::Maximised) continue;
        set_top_level_rect(*w, maximised_rect(*w));
        erase_and_invalidate(*w);
        const RECT c = client_in_window(*w);
        SendMessageA(h, WM_SIZE, 2, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    }
}

void close_request()
{
    using namespace win;
    HWND target = GetActiveWindow();
    if (!target) target = find(desktop().program_window) ? desktop().program_window : nullptr;
    // Posted as a system command, so the close waits its turn in the queue and the program can
    // still handle or refuse it.
    if (target) PostMessageA(target, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void set_num_lock(bool on) { win::set_num_lock_toggle(on); }

}  // namespace platform::input
