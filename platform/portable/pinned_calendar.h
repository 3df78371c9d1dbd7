// ZARKANE_CALENDAR_START pins the calendar to a second, which then moves on
// one second at each wait for the next second: two runs of the program draw
// the same cards, whichever system they run on.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::portable {

// The last second the calendar shows: 31 December 9999, 23:59:59 UTC. A
// pinned calendar then has room for every wait of a run, and every second of
// it has a date.
constexpr std::int64_t LAST_CALENDAR_SECOND = 253402300799;

// The second the environment pins the calendar to; nothing when it names
// none, or (said on stderr) a value that is not a second of the calendar.
std::optional<std::int64_t> pinned_calendar_start();

// Waits until the calendar shows its next second: a pinned calendar moves on
// one second at the next second of the real clock, the real calendar is waited
// for until it has moved. pause_to_next_real_second() sleeps until just past
// the real clock's next second; calendar_time() reads the calendar.
template <class CalendarTime, class Pause>
void wait_next_calendar_second(std::optional<std::int64_t>& pinned, CalendarTime calendar_time,
                               Pause pause_to_next_real_second)
{
    if (pinned) {
        pause_to_next_real_second();
        ++*pinned;
        return;
    }
    const std::int64_t start = calendar_time();
    while (calendar_time() == start) pause_to_next_real_second();
}

}  // namespace platform::portable
