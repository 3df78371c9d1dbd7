// A file the user keeps read-only: its owner's write permission is off, or
// this user may not write it. The program's writes leave such a file as it is
// (on Windows its read-only attribute does the same).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace platform::crt {

inline bool kept_read_only(const std::string& host_path, const struct stat& info)
{
    return (info.st_mode & S_IWUSR) == 0 || ::access(host_path.c_str(), W_OK) != 0;
}

}  // namespace platform::crt
