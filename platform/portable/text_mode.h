// The line-end translation of text-mode reads and writes, and where a
// text-mode file ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/crt.h"

namespace platform::portable {

// Whether files opened (or replaced) with these flags translate line ends:
// OPEN_TEXT without OPEN_BINARY.
inline bool is_text_mode(int flags) { return (flags & OPEN_TEXT) && !(flags & OPEN_BINARY); }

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

// The bytes a file_replace of count bytes stores: text mode writes each LF
// as CR LF, any other mode stores them as they are.
inline std::string replacement_bytes(const void* data, unsigned count, int flags)
{
    const char* source = static_cast<const char*>(data);
    if (is_text_mode(flags)) return with_crlf(source, count);
    return std::string(source, count);
}

// A text-mode read of up to count characters: CR bytes are dropped, and the
// reading goes on until the buffer is full or the file ends, so a run of CR
// bytes never looks like the end of the file. read_some(data, count) reads raw
// bytes as the system's read does. The bytes behind the text are zeroed:
// callers that read into a zero-filled buffer rely on the text being
// terminated.
template <class ReadSome>
int read_text(ReadSome read_some, char* out, unsigned count)
{
    unsigned stored = 0;
    while (stored < count) {
        const long long got = read_some(out + stored, count - stored);
        if (got < 0) return stored > 0 ? static_cast<int>(stored) : -1;
        if (got == 0) break;
        const unsigned end = stored + static_cast<unsigned>(got);
        unsigned kept = stored;
        for (unsigned i = stored; i < end; ++i)
            if (out[i] != '\r') out[kept++] = out[i];
        std::fill(out + kept, out + end, '\0');
        stored = kept;
    }
    return static_cast<int>(stored);
}

// file_eof at position in a file of length bytes (either negative when the
// host could not tell): 1 at the end, 0 before it, -1 on failure. In text
// mode only CR bytes left means the next read finds nothing, so that is the
// end too; read_some(data, count) then reads the raw bytes from position on.
template <class ReadSome>
int end_of_file(long long position, long long length, bool text, ReadSome read_some)
{
    if (position < 0 || length < 0) return -1;
    if (position >= length) return 1;
    if (!text) return 0;
    char buffer[256];
    for (long long left = length - position; left > 0;) {
        const long long got = read_some(buffer, static_cast<unsigned>(sizeof buffer));
        if (got <= 0) return 1;
        for (long long i = 0; i < got; ++i)
            if (buffer[i] != '\r') return 0;
        left -= got;
    }
    return 1;
}

}  // namespace platform::portable
