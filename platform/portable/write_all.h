// Writing a whole run of bytes through a host write that may store only part.
#pragma once

#include <cstddef>

namespace platform::portable {

// Writes count bytes through write_some(data, count), which stores some of
// them as the system's write does and answers how many (0 or less when it
// fails). False when the bytes could not all be written.
template <class WriteSome>
bool write_all(WriteSome write_some, const char* data, std::size_t count)
{
    while (count > 0) {
        const long long written = write_some(data, count);
        if (written <= 0) return false;
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform::portable
