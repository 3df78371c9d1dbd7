// Low-level file calls with text and untranslated modes, and the directory
// search. Paths take '\' as a folder separator like '/', and a name that does
// not exist as written is also found when it differs only in letter case.
#pragma once

#include <cstdint>

namespace platform {

// Open flags; combine one access mode with the others.
constexpr int OPEN_READ = 0x0000;
constexpr int OPEN_WRITE = 0x0001;
constexpr int OPEN_READWRITE = 0x0002;
constexpr int OPEN_CREATE = 0x0100;
constexpr int OPEN_TRUNCATE = 0x0200;
constexpr int OPEN_EXCLUSIVE = 0x0400;  // with OPEN_CREATE: fail when the file exists
constexpr int OPEN_TEXT = 0x4000;       // each LF written becomes CR LF; CR bytes are dropped on reading
constexpr int OPEN_BINARY = 0x8000;     // untranslated; the default

// Returns a handle of 0 or more, or -1 on failure. Only regular files are
// opened: a folder, a named pipe or a device is refused at once.
int file_open(const char* path, int flags);
// Creates (or truncates) a readable and writable file; -1 on failure.
int file_create(const char* path);
// Text mode reports the count of source characters written, each LF counted once.
int file_write(int handle, const void* data, unsigned count);
// Text mode drops every CR byte; returns the bytes stored, 0 at the end, -1 on failure.
int file_read(int handle, void* data, unsigned count);
constexpr int SEEK_FROM_START = 0;
constexpr int SEEK_FROM_CURRENT = 1;
constexpr int SEEK_FROM_END = 2;
long file_seek(int handle, long offset, int origin);  // new position or -1
long file_tell(int handle);
int file_eof(int handle);  // 1 at the end, 0 before it, -1 for a bad handle
long file_length(int handle);
int file_resize(int handle, long size);  // truncates or extends with zeros; 0 or -1
int file_close(int handle);              // 0 or -1
int file_make_writable(const char* path);  // 0, also for a missing file; -1 on failure
int file_delete(const char* path);         // 0 or -1
// Puts from in the place of to in one step, replacing an existing file; 0 or -1.
int file_rename(const char* from, const char* to);
bool file_exists(const char* path);
// Makes the folder at path; 0 when it is made or already a folder, -1 otherwise.
int folder_make(const char* path);
// Replaces the whole content of the file at path by count bytes (with
// OPEN_TEXT each LF reaches the disk as CR LF), creating it when missing.
// The bytes go to a new hidden file beside it that then takes its place, so
// a failure leaves the old content whole. The file keeps its mode and owner;
// a symbolic link keeps pointing at its target, which receives the bytes. A
// file with further hard links, or one in a folder where no new file can be
// made, is rewritten in place, after the room for the new content has been
// taken. 0 or -1.
int file_replace(const char* path, const void* data, unsigned count, int flags);

// Regular files of the working folder (or of the folder that the pattern
// names) whose names match the pattern ('*' and '?', without regard to case),
// sorted by upper-cased name.
struct FindData {
    char name[260] = {};
    std::int64_t size = 0;
    std::int64_t modified = 0;  // the last change of its content, in nanoseconds since 1970
};
// Returns a search handle (>= 0) with the first match in data, or -1 when none.
long find_first(const char* pattern, FindData* data);
int find_next(long search, FindData* data);  // 0 with the next match, -1 at the end
int find_close(long search);

// The working folder as an absolute path with '/' separators.
bool get_working_folder(char* buffer, unsigned size);

}  // namespace platform
