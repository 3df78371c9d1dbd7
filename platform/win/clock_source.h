// The layer's clock underneath GetTickCount, timers and pauses: real time in
// the program, a virtual time in tests that moves only when told to.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/portable/pinned_calendar.h"

namespace platform::win::clock {

struct ClockState {
    bool is_virtual = true;
    // The real clock's calendar, when the environment pins it.
    std::optional<std::int64_t> pinned_calendar = portable::pinned_calendar_start();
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
