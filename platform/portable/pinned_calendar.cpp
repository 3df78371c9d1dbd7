// The calendar second the environment pins.
#include "platform/portable/pinned_calendar.h"

#include <cstdlib>

namespace platform::portable {

std::optional<std::int64_t> pinned_calendar_start()
{
    const char* text = std::getenv("ZARKANE_CALENDAR_START");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 0) return std::nullopt;
    return value;
}

}  // namespace platform::portable
