// ZARKANE_CALENDAR_START: a second of the calendar pins it; anything else is
// ignored with one line on stderr, and the pinned calendar moves on by waits
// without ever overflowing. The local time's offset follows the time zone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/portable/pinned_calendar.h"
#include "platform/win/clock_source.h"

using platform::portable::LAST_CALENDAR_SECOND;
using platform::portable::pinned_calendar_start;

namespace {

TEST(PinnedCalendar, TakesSecondsOfTheCalendarAndSaysWhatItIgnores)
{
    struct Case {
        const char* value;  // null: not set
        std::optional<std::int64_t> pinned;
        bool said;
    };
    const Case cases[] = {
        {nullptr, std::nullopt, false},
        {"", std::nullopt, false},
        {"0", 0, false},
        {"1710495000", 1710495000, false},
        {"253402300799", LAST_CALENDAR_SECOND, false},
        {"253402300800", std::nullopt, true},
        {"9223372036854775807", std::nullopt, true},
        {"99999999999999999999999", std::nullopt, true},
        {"-5", std::nullopt, true},
        {"12x", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        if (c.value) ::setenv("ZARKANE_CALENDAR_START", c.value, 1);
        else ::unsetenv("ZARKANE_CALENDAR_START");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(pinned_calendar_start(), c.pinned);
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.said) {
            EXPECT_NE(said.find(std::string("ZARKANE_CALENDAR_START \"") + c.value + "\""), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    ::unsetenv("ZARKANE_CALENDAR_START");
}

TEST(PinnedCalendar, TheLastSecondStillMovesOnAtAWait)
{
    std::optional<std::int64_t> pinned = LAST_CALENDAR_SECOND;
    int pauses = 0;
    platform::portable::wait_next_calendar_second(pinned, [] { return std::int64_t{0}; }, [&] { ++pauses; });
    EXPECT_EQ(pinned, LAST_CALENDAR_SECOND + 1);
    EXPECT_EQ(pauses, 1);
}

}  // namespace

namespace {

// The user's time zone, from TZ (POSIX rules, no zone files needed); the
// virtual clock of the tests always answers universal time.
TEST(LocalTime, IsTheTimeZonesOffsetOnTheRealClockAndNoneOnTheVirtualOne)
{
    struct Case {
        const char* zone;
        std::int64_t offset;
    };
    const Case cases[] = {{"UTC0", 0}, {"IST-5:30", 19800}, {"EST5", -18000}};
    const char* before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    platform::win::clock::set_virtual(false);
    for (const Case& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(platform::local_time_offset(1797521400), c.offset) << c.zone;
    }
    platform::win::clock::set_virtual(true);
    EXPECT_EQ(platform::local_time_offset(1797521400), 0);
    if (before) ::setenv("TZ", kept.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
