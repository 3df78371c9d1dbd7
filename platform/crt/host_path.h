// Turns a path as the program writes it ('\' or '/' between folders, any
// letter case) into the name the host file system knows.
#pragma once

#include <string>

namespace platform::crt {

// The host path for an existing entry: every component that does not exist as
// written is replaced by an entry of its folder that differs only in case.
// Components that match nothing are kept as written, so the result also names
// a file about to be created (in the existing case-variant of its folder).
std::string host_path(const char* path);

// Case-insensitive comparison of two names, byte by byte (ASCII letters only).
bool same_name_ignoring_case(const std::string& a, const std::string& b);

}  // namespace platform::crt
