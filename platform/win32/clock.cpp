// The clock and the pseudo-random sequence over Win32 and the C runtime.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/portable/pinned_calendar.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

// The start is read once, on the first call, and handed out by reference so that every user shares
// the one value.
std::optional<std::int64_t>& pinned_calendar()
{
    static std::optional<std::int64_t> pinned = portable::pinned_calendar_start();
    return pinned;
}

DWORD milliseconds_into_second()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // A FILETIME counts units of 100 ns, so 10000 make a millisecond: 12345678 units are 1234 ms,
    // which is 234 ms into the second.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<DWORD>(ticks / 10000 % 1000);
}

}  // namespace

DWORD GetTickCount() { return ::GetTickCount(); }

std::int64_t calendar_time()
{
    if (pinned_calendar()) return *pinned_calendar();
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t local_time_offset(std::int64_t moment)
{
    const __time64_t t = moment;
    std::tm local{};
    if (::_localtime64_s(&local, &t) != 0) return 0;
    // Reading the local fields as if they were universal time makes the difference the offset: two
    // hours ahead of UTC gives 7200. A failed conversion either way gives 0.
    const __time64_t as_universal = ::_mkgmtime64(&local);
    return as_universal == -1 ? 0 : static_cast<std::int64_t>(as_universal - t);
}

void Sleep(DWORD milliseconds) { ::Sleep(milliseconds); }

void wait_next_second()
{
    // At 234 ms into the second this sleeps 767 ms, one past the boundary.
    portable::wait_next_calendar_second(pinned_calendar(), calendar_time,
                                        [] { ::Sleep(1000 - milliseconds_into_second() + 1); });
}

// The C runtime's rand() is the very sequence our own layer computes.
void random_seed(unsigned seed) { std::srand(seed); }
int random_next() { return std::rand(); }

}  // namespace platform
