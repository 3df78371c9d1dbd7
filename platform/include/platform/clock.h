// The one clock that timers, pauses and the calendar time all read: the real
// clock in the program, a virtual clock in tests that jumps to the next due
// time whenever the program would wait.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

DWORD GetTickCount();                 // milliseconds since the clock started
std::int64_t calendar_time();         // seconds since 1970, like time()
// How far the user's local time is ahead of universal time at that calendar
// second (time zone and summer time), in seconds; 0 on the virtual clock, so
// tests see universal time.
std::int64_t local_time_offset(std::int64_t moment);
void Sleep(DWORD milliseconds);       // blocks without spinning
// Blocks until calendar_time() has moved on to its next whole second.
void wait_next_second();

// The C library's pseudo-random sequence (RAND_MAX 32767), the same on every
// system so that a seed always gives the same draw.
constexpr int RANDOM_MAX = 32767;
void random_seed(unsigned seed);
int random_next();

}  // namespace platform
