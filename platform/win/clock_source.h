// The layer's clock underneath GetTickCount, timers and pauses: real time in
// the program, a virtual time in tests that moves only when told to.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform::win::clock {

// ZARKANE_CALENDAR_START pins the real clock's calendar to a second, which
// then moves on one second at each wait for the next second: two runs of the
// program draw the same cards, whichever system they run on.
std::optional<std::int64_t> pinned_calendar_start();

struct ClockState {
    bool is_virtual = true;
    std::optional<std::int64_t> pinned_calendar = pinned_calendar_start();
    std::int64_t virtual_ms = 0;
    std::chrono::steady_clock::time_point real_start = std::chrono::steady_clock::now();
};

void set_virtual(bool on);
bool is_virtual();
// Milliseconds since the clock started.
std::int64_t now_ms();
// Blocks (real) or jumps (virtual) until now_ms() reaches the time; never spins.
void wait_until(std::int64_t ms);
// Moves the virtual clock forward; the real clock cannot be moved.
void advance(std::int64_t ms);
// Seconds since 1970 on this clock (the virtual one starts on a fixed date).
std::int64_t calendar_seconds();

}  // namespace platform::win::clock
