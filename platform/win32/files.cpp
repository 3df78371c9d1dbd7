// The low-level file calls over the C runtime's handles, always untranslated
// underneath: text mode is our own (each LF written as CR LF, every CR dropped
// on reading), so files come out byte for byte as on Linux.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/portable/open_flags.h"
#include "platform/portable/text_mode.h"
#include "platform/portable/write_all.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

// Whether each open handle translates line ends.
std::map<int, bool>& text_modes()
{
    static std::map<int, bool> modes;
    return modes;
}

// A handle counts as open only while it has an entry here: file_open adds it and file_close takes
// it out. The test must come before text_modes()[handle], which would itself add an entry for an
// unknown handle.
bool is_open(int handle) { return text_modes().count(handle) != 0; }

bool write_all(int fd, const char* data, std::size_t count)
{
    return portable::write_all(
        [fd](const char* from, std::size_t size) {
            // _write returns an int, so one request is capped at 1 GiB (1u << 30), a count that
            // still fits.
            const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
            return static_cast<long long>(::_write(fd, from, chunk));
        },
        data, count);
}

}  // namespace

int file_open(const char* path, int flags)
{
    if (!path || !*path) return -1;
    const DWORD attributes = ::GetFileAttributesA(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it is ruled out first;
    // otherwise a file still to be created would be refused as a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return -1;
    const portable::OpenRequest request = portable::decode_open_flags(flags);
    using Access = portable::OpenRequest::Access;
    const DWORD access = request.access == Access::ReadWrite ? GENERIC_READ | GENERIC_WRITE
                         : request.access == Access::Write  ? GENERIC_WRITE
                                                            : GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    // Exclusive is tested before truncate: with create, exclusive and truncate together,
    // CREATE_NEW fails on an existing file and leaves its content alone. Exclusive without create
    // changes nothing.
    if (request.create && request.exclusive) disposition = CREATE_NEW;
    else if (request.create && request.truncate) disposition = CREATE_ALWAYS;
    else if (request.create) disposition = OPEN_ALWAYS;
    else if (request.truncate) disposition = TRUNCATE_EXISTING;
    // Shared for deleting too, so that another copy of the program (setup
    // beside a running main window) can replace a file this one holds open.
    const HANDLE handle = ::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;
    // Only files on a disk: a device name (CON, NUL, COM1) or a pipe is refused.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return -1;
    }
    // From here the descriptor owns the Win32 handle and _close closes both; only when this call
    // fails must the handle be closed by itself.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), request.access == Access::Read ? _O_RDONLY : 0);
    if (fd < 0) {
        ::CloseHandle(handle);
        return -1;
    }
    text_modes()[fd] = request.text;
    return fd;
}

// Create with truncate becomes CREATE_ALWAYS, so an existing file is emptied.
int file_create(const char* path) { return file_open(path, OPEN_READWRITE | OPEN_CREATE | OPEN_TRUNCATE); }

int file_write(int handle, const void* data, unsigned count)
{
    if (!is_open(handle) || (!data && count > 0)) return -1;
    const char* bytes = static_cast<const char*>(data);
    if (!text_modes()[handle]) return write_all(handle, bytes, count) ? static_cast<int>(count) : -1;
    const std::string stored = portable::with_crlf(bytes, count);
    // The answer is the caller's count, not the stored one: "a\nb" takes 4 bytes on disk and still
    // returns 3. After -1, part of the data may already be in the file.
    return write_all(handle, stored.data(), stored.size()) ? static_cast<int>(count) : -1;
}

int file_read(int handle, void* data, unsigned count)
{
    if (!is_open(handle) || (!data && count > 0)) return -1;
    char* out = static_cast<char*>(data);
    if (!text_modes()[handle]) return ::_read(handle, out, count);
    // Dropped CRs are not in the count returned, so the file position can move further than that
    // count.
    return portable::read_text(
        [&](char* into, unsigned room) { return static_cast<long long>(::_read(handle, into, room)); }, out, count);
}

// Offsets and results count stored bytes, even in text mode: after "a\n" is written to an empty
// file, the position is 3, not 2.
long file_seek(int handle, long offset, int origin)
{
    if (!is_open(handle) || origin < SEEK_FROM_START || origin > SEEK_FROM_END) return -1;
    const int whence = origin == SEEK_FROM_START ? SEEK_SET : origin == SEEK_FROM_CURRENT ? SEEK_CUR : SEEK_END;
    return ::_lseek(handle, offset, whence);
}

long file_tell(int handle) { return file_seek(handle, 0, SEEK_FROM_CURRENT); }

int file_eof(int handle)
{
    if (!is_open(handle)) return -1;
    const long position = ::_lseek(handle, 0, SEEK_CUR);
    // In text mode the bytes left may be CRs alone, which reading drops, so position and length do
    // not settle the answer and the reader is passed along.
    const int result = portable::end_of_file(position, ::_filelength(handle), text_modes()[handle],
                                             [handle](char* into, unsigned room) {
                                                 return static_cast<long long>(::_read(handle, into, room));
                                             });
    // The text-mode look ahead read on from here; the position stays.
    if (position >= 0) ::_lseek(handle, position, SEEK_SET);
    return result;
}

long file_length(int handle) { return is_open(handle) ? ::_filelength(handle) : -1; }

int file_resize(int handle, long size)
{
    if (!is_open(handle) || size < 0) return -1;
    return ::_chsize(handle, size) == 0 ? 0 : -1;
}

int file_close(int handle)
{
    if (!is_open(handle)) return -1;
    // The entry goes even if _close then fails, so closing twice gives -1 and cannot hit a file
    // that has since been given the same number.
    text_modes().erase(handle);
    return ::_close(handle) == 0 ? 0 : -1;
}

int file_make_writable(const char* path)
{
    if (!path) return -1;
    const DWORD attributes = ::GetFileAttributesA(path);
    // A file that does not exist counts as success, as there is no read-only mark to clear.
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    if (!(attributes & FILE_ATTRIBUTE_READONLY)) return 0;
    return ::SetFileAttributesA(path, attributes & ~FILE_ATTRIBUTE_READONLY) ? 0 : -1;
}

int file_delete(const char* path) { return path && ::DeleteFileA(path) ? 0 : -1; }

int file_rename(const char* from, const char* to)
{
    if (!from || !to) return -1;
    // An existing target is replaced. Without MOVEFILE_COPY_ALLOWED, a file cannot be moved to
    // another volume.
    return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) ? 0 : -1;
}

// True for folders as well as files.
bool file_exists(const char* path)
{
    return path && *path && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

int folder_make(const char* path)
{
    if (!path || !*path) return -1;
    if (::CreateDirectoryA(path, nullptr)) return 0;
    // A folder that is already there counts as made; a file of that name, or a missing parent
    // folder, gives -1.
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : -1;
}

bool get_working_folder(char* buffer, unsigned size)
{
    if (!buffer || size == 0) return false;
    const DWORD length = ::GetCurrentDirectoryA(size, buffer);
    // On success the length leaves out the final null, and for a short buffer it is the size
    // needed with it: "C:\work" returns 7 for a size of 8, but 8 for a size of 7.
    if (length == 0 || length >= size) return false;
    std::replace(buffer, buffer + length, '\\', '/');
    return true;
}

}  // namespace platform
