// SDL names each cursor picture's file "$XDG_RUNTIME_DIR/sdl-shared-XXXXXX",
// maps it, hands it to the compositor and closes it, leaving the name behind.
// The process's own map names exactly those still in use, so no other
// program's file is ever touched; a name already removed is shown with
// " (deleted)" after it, and so no longer matches.
#include "platform/backend/sdl/sdl_cursor_files.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::backend::sdl {
namespace {

// The file of one line of /proc/self/maps: what follows its five fields.
std::string mapped_file(const std::string& line)
{
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i < 5; ++i) fields >> field;
    fields >> std::ws;
    std::string path;
    std::getline(fields, path);
    return path;
}

// True for a path whose last part is SDL's name for a cursor file.
bool is_cursor_file(const std::string& path)
{
    static const std::string prefix = "/sdl-shared-";
    constexpr std::size_t random_letters = 6;
    if (path.size() < prefix.size() + random_letters) return false;
    const std::size_t at = path.size() - prefix.size() - random_letters;
    if (path.compare(at, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = path.size() - random_letters; i < path.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(path[i]))) return false;
    return true;
}

}  // namespace

void unlink_cursor_files()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::string path = mapped_file(line);
        // A name already gone (a picture mapped twice) needs nothing more.
        if (is_cursor_file(path) && ::unlink(path.c_str()) != 0 && errno != ENOENT)
            std::fprintf(stderr, "display: SDL's cursor file %s cannot be removed: %s\n", path.c_str(),
                         std::strerror(errno));
    }
}

}  // namespace platform::backend::sdl
