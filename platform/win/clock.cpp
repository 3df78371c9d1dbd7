// One clock for timers, pauses and the calendar time, real or virtual.
#include "platform/clock.h"

#include <ctime>
#include <thread>

#include "platform/layer_state.h"
#include "platform/win/clock_source.h"
#include "platform/win/screen.h"

namespace platform::win::clock {

namespace {

// The virtual calendar starts on a fixed date (15 March 2024, 09:30 UTC) so
// that seeds taken from it are the same in every test run.
constexpr std::int64_t VIRTUAL_CALENDAR_START = 1710495000;

ClockState& state() { return layer_state().clock; }

}  // namespace

// Switching leaves virtual_ms and real_start as they were, so now_ms() may jump at the switch.
void set_virtual(bool on) { state().is_virtual = on; }
bool is_virtual() { return state().is_virtual; }

std::int64_t now_ms()
{
    ClockState& s = state();
    if (s.is_virtual) return s.virtual_ms;
    // Uses the steady clock, so a change of the system's date cannot move timers or pauses.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.real_start)
        .count();
}

void wait_until(std::int64_t ms)
{
    ClockState& s = state();
    if (s.is_virtual) {
        // A time already passed leaves the clock alone; it must not run backwards.
        if (ms > s.virtual_ms) s.virtual_ms = ms;
        return;
    }
    const std::int64_t now = now_ms();
    if (ms > now) std::this_thread::sleep_for(std::chrono::milliseconds(ms - now));
}

void advance(std::int64_t ms)
{
    if (ms > 0 && state().is_virtual) state().virtual_ms += ms;
}

std::int64_t calendar_seconds()
{
    // The virtual clock takes precedence over a pinned calendar. Whole seconds count: at 2500 ms
    // the result is the start plus 2.
    if (is_virtual()) return VIRTUAL_CALENDAR_START + state().virtual_ms / 1000;
    if (state().pinned_calendar) return *state().pinned_calendar;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform::win::clock

namespace platform {

// The cast wraps after 2^32 ms, about 49.7 days, so compare ticks by unsigned subtraction.
DWORD GetTickCount() { return static_cast<DWORD>(win::clock::now_ms()); }

std::int64_t calendar_time() { return win::clock::calendar_seconds(); }

std::int64_t local_time_offset(std::int64_t moment)
{
    // Virtual time is treated as UTC, which keeps results independent of the machine's time zone.
    if (win::clock::is_virtual()) return 0;
    const std::time_t t = static_cast<std::time_t>(moment);
    std::tm local{};
    if (!::localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

void Sleep(DWORD milliseconds) { win::pause_until(win::clock::now_ms() + milliseconds); }

void wait_next_second()
{
    if (win::clock::is_virtual()) {
        // Rounds up to the next whole second: 2500 gives 3000, and exactly 3000 gives 4000, so
        // there is always a wait.
        win::pause_until((win::clock::now_ms() / 1000 + 1) * 1000);
        return;
    }
    portable::wait_next_calendar_second(win::clock::state().pinned_calendar, calendar_time, [] {
        const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
        const auto into_second = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count() % 1000;
        // At 400 ms into the second this waits for 601 ms. now_ms() drops fractions of a
        // millisecond, and the extra one keeps the pause from ending just before the boundary.
        win::pause_until(win::clock::now_ms() + 1000 - into_second + 1);
    });
}

void random_seed(unsigned seed) { layer_state().random_seed = seed; }

int random_next()
{
    unsigned& seed = layer_state().random_seed;
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. From seed 1 the new
    // seed is 2745024, and its bits 16 to 30 give 41. Results lie between 0 and 32767.
    seed = seed * 214013u + 2531011u;
    return static_cast<int>((seed >> 16) & 0x7FFF);
}

}  // namespace platform
