// The keyboard state, forwarded to user32. Num Lock is the keyboard's own.
#include "platform/win32/win32.h"

namespace platform {
namespace {

// Changing Num Lock in the state table changes neither the lamp nor what the
// keypad sends; a press and release of the key does both.
void press_num_lock()
{
    INPUT keys[2]{};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_NUMLOCK;
        key.ki.wScan = 0x45;
        key.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

}  // namespace

short GetKeyState(int virtualKey) { return ::GetKeyState(virtualKey); }

BOOL GetKeyboardState(BYTE* state256) { return state256 && ::GetKeyboardState(state256); }

BOOL SetKeyboardState(const BYTE* state256)
{
    if (!state256) return FALSE;
    const bool numLockOn = (::GetKeyState(VK_NUMLOCK) & 1) != 0;
    const bool wantOn = (state256[VK_NUMLOCK] & 1) != 0;
    BYTE copy[256];
    for (int i = 0; i < 256; ++i) copy[i] = state256[i];
    // The key's own press sets the toggle and its down bit.
    copy[VK_NUMLOCK] = static_cast<BYTE>(numLockOn ? 1 : 0);
    const BOOL done = ::SetKeyboardState(copy);
    if (numLockOn != wantOn) press_num_lock();
    return done;
}

}  // namespace platform
