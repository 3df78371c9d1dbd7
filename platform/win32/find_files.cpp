// The directory search over FindFirstFileA: regular files whose long names
// match the pattern by our own rule (Windows would also match their short
// 8.3 names), in the order of their upper-cased names.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/crt/name_pattern.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

struct Search {
    std::vector<FindData> found;
    std::size_t next = 0;
};

std::map<long, Search>& searches()
{
    static std::map<long, Search> table;
    return table;
}

std::vector<FindData> list_matches(const std::string& pattern)
{
    const std::size_t slash = pattern.find_last_of("/\\:");
    const std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);

    std::vector<FindData> found;
    WIN32_FIND_DATAA entry{};
    const HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        if (!crt::name_matches(namePattern.c_str(), entry.cFileName)) continue;
        const std::size_t length = std::strlen(entry.cFileName);
        if (length >= sizeof(FindData::name)) continue;
        FindData data;
        std::memcpy(data.name, entry.cFileName, length + 1);
        data.size = (static_cast<std::int64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        found.push_back(data);
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    std::sort(found.begin(), found.end(),
              [](const FindData& a, const FindData& b) { return crt::listed_before(a.name, b.name); });
    return found;
}

}  // namespace

long find_first(const char* pattern, FindData* data)
{
    static long next_id = 0;
    if (!pattern || !data) return -1;
    std::vector<FindData> found = list_matches(pattern);
    if (found.empty()) return -1;
    *data = found.front();
    const long id = next_id++;
    searches()[id] = {std::move(found), 1};
    return id;
}

int find_next(long search, FindData* data)
{
    const auto it = searches().find(search);
    if (it == searches().end() || !data || it->second.next >= it->second.found.size()) return -1;
    *data = it->second.found[it->second.next++];
    return 0;
}

int find_close(long search) { return searches().erase(search) ? 0 : -1; }

}  // namespace platform
