// The directory search without the host: pattern, listing order and cursor.
#include "platform/portable/file_searches.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/portable/name_pattern.h"

namespace platform::portable {

// Splits a wildcard path into folder and name pattern, decides which names that pattern lists,
// packs each into a FindData and then hands the collected entries out one at a time. Nothing here
// reads the folder itself: start() takes the whole list, sorts it and keeps it under a number,
// next() advances that search's cursor, and close() drops it. A search that has run to its end
// stays in the table until close() is called.
SearchPattern split_search_pattern(const std::string& pattern, const char* separators)
{
    const std::size_t slash = pattern.find_last_of(separators);
    if (slash == std::string::npos) return {"", pattern};
    return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

bool listed(const std::string& names, const char* name)
{
    // The length test is strict because the terminating zero needs a byte too; a name that
    // found_entry() would cut short is left out.
    return name_matches(names.c_str(), name) && std::strlen(name) < sizeof(FindData::name);
}

FindData found_entry(const char* name, std::int64_t size, std::int64_t modified)
{
    FindData data;
    std::memcpy(data.name, name, std::min(std::strlen(name), sizeof data.name - 1));
    data.size = size;
    data.modified = modified;
    return data;
}

long FileSearches::start(std::vector<FindData> found, FindData* data)
{
    static long next_number = 0;
    if (found.empty() || !data) return -1;
    // Sorted by their positions: an entry is too large to move about at each step.
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&found](std::size_t a, std::size_t b) { return listed_before(found[a].name, found[b].name); });
    std::vector<FindData> sorted;
    sorted.reserve(found.size());
    for (const std::size_t i : order) sorted.push_back(found[i]);
    *data = sorted.front();
    const long search = next_number++;
    // The cursor starts at 1 since entry 0 has just gone to data, so a search with one entry ends
    // at its first next().
    m_searches.emplace(search, Cursor{std::move(sorted), 1});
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
