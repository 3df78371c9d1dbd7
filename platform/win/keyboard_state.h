// The keyboard state table's internal side: recording key events and the
// Num Lock toggle that decides what keypad digits mean.
#pragma once

#include "platform/backend/input.h"

namespace platform::win {

struct RecordedKey {
    int vk = 0;
    bool was_down = false;
};
// Maps keypad keys by the Num Lock toggle and updates the table.
RecordedKey record_key(const input::KeyEvent& event);
void record_mouse_button(int vk, bool down);
bool num_lock_on();
void set_num_lock_toggle(bool on);

}  // namespace platform::win
