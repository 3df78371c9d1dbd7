// The message queue's internal side: input posting, clean-up of destroyed
// windows, and the timer table.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace platform::win {

// Queues input at the end; a mouse move replaces a mouse move of the same
// window still waiting at the end of the queue.
void post_input(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message ahead of everything (characters made from a key just retrieved).
void post_front(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void purge_window_messages(HWND hwnd);

// Timers.
void kill_window_timers(HWND hwnd);
// Marks every timer whose time has come as pending.
void fire_due_timers(std::int64_t now);
// The oldest pending timer message for the filter; removed when remove.
std::optional<MSG> take_timer(HWND filter, bool remove);
// The earliest due time among timers of the filter that are not pending.
std::optional<std::int64_t> next_timer_due(HWND filter);
// Whether any timer of any window is set (the test driver's limit uses it).
bool any_timer_set();

// Does hwnd lie in the window filter of a retrieval (NULL: every window)?
bool matches_window_filter(HWND hwnd, HWND filter);

}  // namespace platform::win
