// The directory search: regular files of a folder (the working folder unless
// the pattern names one) whose names match a '*' / '?' pattern without regard
// to case.
#include <dirent.h>
#include <sys/stat.h>
#include <limits.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/crt/host_path.h"
#include "platform/layer_state.h"
#include "platform/portable/file_searches.h"

namespace platform {
namespace {

// Lists the whole folder in one pass, and find_first hands the result to the search table in the
// layer state. From then on find_next and find_close work by search number and never read the
// folder again, so files made or deleted later don't change a running search. A folder that cannot
// be opened gives the same empty list as one without matches.
std::vector<FindData> list_matches(const std::string& pattern)
{
    const portable::SearchPattern parts = portable::split_search_pattern(pattern, "/\\");
    const std::string folder = parts.folder.empty() ? "." : crt::host_path(parts.folder.c_str());

    std::vector<FindData> found;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        // The pattern is in the program's code page, so the name is converted before matching; the
        // lookup below still needs the host's own spelling.
        const std::string name = crt::program_name(entry->d_name);
        if (!portable::listed(parts.names, name.c_str())) continue;
        // Looked up inside the open folder: no walk down the whole path again.
        struct stat info {};
        // With flags 0 a symbolic link is followed: one to a regular file is listed, a dangling
        // one is skipped.
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
        const std::int64_t modified =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
        found.push_back(portable::found_entry(name.c_str(), info.st_size, modified));
    }
    return found;
}

}  // namespace

long find_first(const char* pattern, FindData* data)
{
    if (!pattern || !data) return -1;
    return layer_state().file_searches.start(list_matches(pattern), data);
}

int find_next(long search, FindData* data) { return layer_state().file_searches.next(search, data); }

int find_close(long search) { return layer_state().file_searches.close(search); }

bool get_working_folder(char* buffer, unsigned size)
{
    if (!buffer || size == 0) return false;
    char host[PATH_MAX];
    if (::getcwd(host, sizeof host) == nullptr) return false;
    const std::string folder = crt::program_name(host);
    // The terminator needs a byte too: a 10-character folder takes a size of 11. On failure the
    // buffer is untouched.
    if (folder.size() >= size) return false;
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return true;
}

}  // namespace platform
