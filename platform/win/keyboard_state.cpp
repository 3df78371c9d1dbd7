// The keyboard state table (bit 7 down, bit 0 toggled) kept from key events.
#include "platform/win/keyboard_state.h"

#include <cstring>

#include "platform/keyboard.h"
#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/win/nonclient_messages.h"

namespace platform::win {

namespace {

// Keeps two key tables: one follows input as it arrives and decides repeats and Alt combinations,
// the other follows the messages taken and is what GetKeyState shows. record_key runs first for a
// key, and its was_down travels as bit 30 of the message to apply_key_message. Mouse buttons go
// into both tables at once.
KeyboardTable& table() { return layer_state().keyboard; }

// What the keypad's digit keys (and its point) mean while Num Lock is off.
int cursor_key_for(int vk)
{
    static constexpr int by_digit[10] = {VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                         VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
    // With Num Lock off, keypad 7 picks by_digit[7], which is VK_HOME.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return by_digit[vk - VK_NUMPAD0];
    if (vk == VK_DECIMAL) return VK_DELETE;
    return vk;
}

}  // namespace

RecordedKey record_key(const input::KeyEvent& event)
{
    int vk = event.vk & 0xFF;
    if (event.keypad && !num_lock_on()) vk = cursor_key_for(vk);
    const bool was_down = (table().arrived[vk] & 0x80) != 0;
    table().arrived[vk] = event.down ? 0x80 : 0;
    return {vk, was_down};
}

bool key_down_on_arrival(int vk) { return (table().arrived[vk & 0xFF] & 0x80) != 0; }

void apply_key_message(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int vk = static_cast<int>(wParam & 0xFF);
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) return;
    const bool repeat = (lParam & (LPARAM{1} << 30)) != 0;
    if (down) {
        // Only a fresh press flips the toggle bit, so holding a key does not. From 0x00, a press
        // gives 0x81 and its release 0x01; the next press gives 0x80 and its release 0x00.
        if (!repeat) table().keys[vk] ^= 0x01;
        table().keys[vk] |= 0x80;
        if (vk == VK_MENU) {
            // A repeat of Alt must not set the flag again after another key has cleared it.
            // Releases leave it alone, so it can still be read once Alt is up.
            if (!repeat) table().alt_alone = true;
        } else {
            table().alt_alone = false;
        }
    } else {
        table().keys[vk] &= static_cast<BYTE>(~0x80);
    }
}

void record_mouse_button(int vk, bool down)
{
    for (auto* keys : {&table().keys, &table().arrived}) {
        if (down) {
            (*keys)[vk] |= 0x80;
        } else {
            (*keys)[vk] &= static_cast<BYTE>(~0x80);
        }
    }
    table().alt_alone = false;
}

bool num_lock_on() { return (table().keys[VK_NUMLOCK] & 0x01) != 0; }

void set_num_lock_toggle(bool on)
{
    // Replaces the toggle bit alone; whether the key is held down stays as it was.
    table().keys[VK_NUMLOCK] = static_cast<BYTE>((table().keys[VK_NUMLOCK] & 0x80) | (on ? 0x01 : 0x00));
}

bool alt_pressed_alone() { return table().alt_alone; }

}  // namespace platform::win

namespace platform {

short GetKeyState(int virtualKey)
{
    const BYTE s = win::table().keys[virtualKey & 0xFF];
    // A key both down and toggled gives 0x8001, which is negative as a short, so a program may
    // test the sign.
    return static_cast<short>(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

BOOL GetKeyboardState(BYTE* state256)
{
    if (!state256) return FALSE;
    std::memcpy(state256, win::table().keys.data(), win::table().keys.size());
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state256)
{
    if (!state256) return FALSE;
    // The arrival table is left alone, so a program's changes here do not affect how repeats are
    // detected.
    std::memcpy(win::table().keys.data(), state256, win::table().keys.size());
    return TRUE;
}

}  // namespace platform
