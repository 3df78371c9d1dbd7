// The keyboard state table (bit 7 down, bit 0 toggled) kept from key events.
#include "platform/win/keyboard_state.h"

#include <array>
#include <cstring>

#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/win/nonclient_messages.h"

namespace platform::win {

namespace {

std::array<BYTE, 256> g_keys{};
bool g_alt_alone = false;

// What the keypad's digit keys (and its point) mean while Num Lock is off.
int cursor_key_for(int vk)
{
    static constexpr int by_digit[10] = {VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                         VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return by_digit[vk - VK_NUMPAD0];
    if (vk == VK_DECIMAL) return VK_DELETE;
    return vk;
}

}  // namespace

RecordedKey record_key(const input::KeyEvent& event)
{
    int vk = event.vk & 0xFF;
    if (event.keypad && !num_lock_on()) vk = cursor_key_for(vk);
    const bool was_down = (g_keys[vk] & 0x80) != 0;
    if (event.down) {
        if (!was_down) g_keys[vk] ^= 0x01;
        g_keys[vk] |= 0x80;
        if (vk == VK_MENU) {
            if (!was_down) g_alt_alone = true;
        } else {
            g_alt_alone = false;
        }
    } else {
        g_keys[vk] &= static_cast<BYTE>(~0x80);
    }
    return {vk, was_down};
}

void record_mouse_button(int vk, bool down)
{
    if (down) {
        g_keys[vk] |= 0x80;
    } else {
        g_keys[vk] &= static_cast<BYTE>(~0x80);
    }
    g_alt_alone = false;
}

bool num_lock_on() { return (g_keys[VK_NUMLOCK] & 0x01) != 0; }

void set_num_lock_toggle(bool on)
{
    g_keys[VK_NUMLOCK] = static_cast<BYTE>((g_keys[VK_NUMLOCK] & 0x80) | (on ? 0x01 : 0x00));
}

bool alt_pressed_alone() { return g_alt_alone; }

}  // namespace platform::win

namespace platform {

short GetKeyState(int virtualKey)
{
    const BYTE s = win::g_keys[virtualKey & 0xFF];
    return static_cast<short>(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

BOOL GetKeyboardState(BYTE* state256)
{
    if (!state256) return FALSE;
    std::memcpy(state256, win::g_keys.data(), win::g_keys.size());
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state256)
{
    if (!state256) return FALSE;
    std::memcpy(win::g_keys.data(), state256, win::g_keys.size());
    return TRUE;
}

}  // namespace platform
