// The directory searches in progress: what find_first listed and how far
// find_next has come, by search number.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "platform/crt.h"

namespace platform::crt {

struct FileSearch {
    std::vector<FindData> found;
    std::size_t next = 0;
};

using FileSearches = std::map<long, FileSearch>;

}  // namespace platform::crt
