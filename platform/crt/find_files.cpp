// The directory search: regular files of a folder (the working folder unless
// the pattern names one) whose names match a '*' / '?' pattern without regard
// to case, listed in the order of their upper-cased names.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/crt/host_path.h"
#include "platform/crt/name_pattern.h"
#include "platform/layer_state.h"

namespace platform {
namespace {

crt::FileSearches& searches() { return layer_state().file_searches; }

// Search numbers are given out once in the run, so a stale one finds nothing.
long next_search_number()
{
    static long next = 0;
    return next++;
}

std::vector<FindData> list_matches(const std::string& pattern)
{
    const std::size_t slash = pattern.find_last_of("/\\");
    const std::string folderPart = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    const std::string folder = folderPart.empty() ? "." : crt::host_path(folderPart.c_str());

    std::vector<FindData> found;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!crt::name_matches(namePattern.c_str(), entry->d_name)) continue;
        const std::size_t length = std::strlen(entry->d_name);
        if (length >= sizeof(FindData::name)) continue;
        std::string path = folder;
        path += '/';
        path += entry->d_name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        FindData data;
        std::memcpy(data.name, entry->d_name, length + 1);
        data.size = info.st_size;
        found.push_back(data);
    }
    std::sort(found.begin(), found.end(),
              [](const FindData& a, const FindData& b) { return crt::listed_before(a.name, b.name); });
    return found;
}

}  // namespace

long find_first(const char* pattern, FindData* data)
{
    if (!pattern || !data) return -1;
    std::vector<FindData> found = list_matches(pattern);
    if (found.empty()) return -1;
    *data = found.front();
    const long search = next_search_number();
    searches().emplace(search, crt::FileSearch{std::move(found), 1});
    return search;
}

int find_next(long search, FindData* data)
{
    const auto it = searches().find(search);
    if (it == searches().end() || !data) return -1;
    crt::FileSearch& s = it->second;
    if (s.next >= s.found.size()) return -1;
    *data = s.found[s.next++];
    return 0;
}

int find_close(long search)
{
    return searches().erase(search) > 0 ? 0 : -1;
}

bool get_working_folder(char* buffer, unsigned size)
{
    if (!buffer || size == 0) return false;
    return ::getcwd(buffer, size) != nullptr;
}

}  // namespace platform
