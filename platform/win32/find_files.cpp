// The directory search over FindFirstFileA: regular files whose long names
// match the pattern by our own rule (Windows would also match their short
// 8.3 names).
#include <string>
#include <vector>

#include "platform/portable/file_searches.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

portable::FileSearches& searches()
{
    static portable::FileSearches table;
    return table;
}

// A file time (100-nanosecond steps since 1601) in nanoseconds since 1970.
std::int64_t nanoseconds_since_1970(const FILETIME& time)
{
    constexpr std::int64_t StepsFrom1601To1970 = 116444736000000000;
    const std::uint64_t steps = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (static_cast<std::int64_t>(steps) - StepsFrom1601To1970) * 100;
}

std::vector<FindData> list_matches(const std::string& pattern)
{
    const portable::SearchPattern parts = portable::split_search_pattern(pattern, "/\\:");

    std::vector<FindData> found;
    WIN32_FIND_DATAA entry{};
    const HANDLE search = ::FindFirstFileA((parts.folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        if (!portable::listed(parts.names, entry.cFileName)) continue;
        found.push_back(portable::found_entry(
            entry.cFileName, (static_cast<std::int64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow,
            nanoseconds_since_1970(entry.ftLastWriteTime)));
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    return found;
}

}  // namespace

long find_first(const char* pattern, FindData* data)
{
    if (!pattern || !data) return -1;
    return searches().start(list_matches(pattern), data);
}

int find_next(long search, FindData* data) { return searches().next(search, data); }

int find_close(long search) { return searches().close(search); }

}  // namespace platform
