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
            entry.cFileName, (static_cast<std::int64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow));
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
