// The directory search without the host: which names a pattern lists, in
// what order, and the searches in progress that find_next walks through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/crt.h"

namespace platform::portable {

// A search pattern parted at its last separator: the folder as written,
// with its separator (empty for the working folder), and the name pattern.
struct SearchPattern {
    std::string folder;
    std::string names;
};
SearchPattern split_search_pattern(const std::string& pattern, const char* separators);

// Whether a folder entry of this name is listed: it matches the name pattern
// and fits FindData::name.
bool listed(const std::string& names, const char* name);
FindData found_entry(const char* name, std::int64_t size, std::int64_t modified);

// The searches in progress by search number. Numbers are given out once in
// the run, so a stale one finds nothing even after the table is replaced.
class FileSearches {
public:
    // Starts a search over the entries found, sorted as listings show them:
    // the first goes to data at once. -1 when nothing was found.
    long start(std::vector<FindData> found, FindData* data);
    // 0 with the next entry in data, -1 at the end or for an unknown search.
    int next(long search, FindData* data);
    int close(long search);

private:
    struct Cursor {
        std::vector<FindData> found;
        std::size_t next = 0;
    };
    std::map<long, Cursor> m_searches;
};

}  // namespace platform::portable
