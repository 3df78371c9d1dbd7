// The directory search without the host: pattern, listing order and cursor.
#include "platform/portable/file_searches.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/portable/name_pattern.h"

namespace platform::portable {

SearchPattern split_search_pattern(const std::string& pattern, const char* separators)
{
    const std::size_t slash = pattern.find_last_of(separators);
    if (slash == std::string::npos) return {"", pattern};
    return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

bool listed(const std::string& names, const char* name)
{
    return name_matches(names.c_str(), name) && std::strlen(name) < sizeof(FindData::name);
}

FindData found_entry(const char* name, std::int64_t size)
{
    FindData data;
    std::memcpy(data.name, name, std::min(std::strlen(name), sizeof data.name - 1));
    data.size = size;
    return data;
}

long FileSearches::start(std::vector<FindData> found, FindData* data)
{
    static long next_number = 0;
    if (found.empty() || !data) return -1;
    std::sort(found.begin(), found.end(),
              [](const FindData& a, const FindData& b) { return listed_before(a.name, b.name); });
    *data = found.front();
    const long search = next_number++;
    m_searches.emplace(search, Cursor{std::move(found), 1});
    return search;
}

int FileSearches::next(long search, FindData* data)
{
    const auto it = m_searches.find(search);
    if (it == m_searches.end() || !data) return -1;
    Cursor& cursor = it->second;
    if (cursor.next >= cursor.found.size()) return -1;
    *data = cursor.found[cursor.next++];
    return 0;
}

int FileSearches::close(long search) { return m_searches.erase(search) > 0 ? 0 : -1; }

}  // namespace platform::portable
