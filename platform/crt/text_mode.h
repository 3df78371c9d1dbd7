// The line-end translation of text-mode writes.
#pragma once

#include <cstddef>
#include <string>

namespace platform::crt {

// The bytes that reach the disk for count source characters: each LF becomes CR LF.
inline std::string with_crlf(const char* data, std::size_t count)
{
    std::string stored;
    stored.reserve(count + count / 8);
    for (std::size_t i = 0; i < count; ++i) {
        if (data[i] == '\n') stored += '\r';
        stored += data[i];
    }
    return stored;
}

}  // namespace platform::crt
