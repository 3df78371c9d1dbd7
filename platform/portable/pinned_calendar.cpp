// The calendar second the environment pins.
#include "platform/portable/pinned_calendar.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform::portable {

// Reads the variable as a decimal second and accepts it only when the whole text is a number in
// range; unset or empty text gives nothing without a message.
std::optional<std::int64_t> pinned_calendar_start()
{
    const char* text = std::getenv("ZARKANE_CALENDAR_START");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good value.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || value < 0 || value > LAST_CALENDAR_SECOND) {
        std::fprintf(stderr,
                     "clock: ZARKANE_CALENDAR_START \"%s\" is not a second from 0 to %lld (the end of the year "
                     "9999); ignored\n",
                     text, static_cast<long long>(LAST_CALENDAR_SECOND));
        return std::nullopt;
    }
    return value;
}

}  // namespace platform::portable
