// The keyboard state table's internal side: recording key events and the
// Num Lock toggle that decides what keypad digits mean.
#pragma once

#include <array>

#include "platform/backend/input.h"

namespace platform::win {

// Bit 7: down; bit 0: toggled.
struct KeyboardTable {
    std::array<BYTE, 256> keys{};     // as of the messages taken so far
    std::array<BYTE, 256> arrived{};  // as of the input fed so far
    bool alt_alone = false;           // Alt went down and nothing else since
};

struct RecordedKey {
    int vk = 0;
    bool was_down = false;
};
// Maps keypad keys by the Num Lock toggle and notes the key in the table of
// keys as they arrive (which decides repeats and Alt combinations).
RecordedKey record_key(const input::KeyEvent& event);
bool key_down_on_arrival(int vk);
// Updates the table that GetKeyState reads, as a key message is taken from
// the queue: a program sees the keys as they were when the message was made.
// Whether a key-down is a repeat comes from the message (lParam bit 30, set
// when the key arrived while already down), never from the table, which the
// program may have rewritten with SetKeyboardState.
void apply_key_message(UINT message, WPARAM vk, LPARAM lParam);
void record_mouse_button(int vk, bool down);
bool num_lock_on();
void set_num_lock_toggle(bool on);

}  // namespace platform::win
