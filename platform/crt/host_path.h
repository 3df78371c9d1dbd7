// Turns a path as the program writes it ('\' or '/' between folders, any
// letter case, in the program's Western code page) into the name the host file
// system knows (UTF-8), and a host name back into the program's.
#pragma once

#include <string>

namespace platform::crt {

// The host path for an existing entry: every component is written in UTF-8,
// and one that does not exist so is replaced by an entry of its folder whose
// name in the code page differs only in case (a name listed with '?' for a
// character the code page lacks, or an older program's Latin-1 name).
// Components that match nothing are kept as written, so the result also names
// a file about to be created (in the existing case-variant of its folder).
std::string host_path(const char* path);

// A host name (UTF-8, or bytes that are not) as the program shows and uses it.
std::string program_name(const std::string& host);

}  // namespace platform::crt
