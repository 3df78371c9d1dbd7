// Replacing a file's whole content so that a failed write never leaves a file
// cut short: the bytes go to a new hidden file beside it, which then takes its
// place in one MoveFileExA.
#include <algorithm>
#include <string>

#include "platform/portable/owned_handle.h"
#include "platform/portable/text_mode.h"
#include "platform/portable/write_all.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

// A Win32 file handle, closed when its owner goes.
struct FileTraits {
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static bool close(HANDLE file) { return ::CloseHandle(file) != 0; }
};
using FileHandle = portable::OwnedHandle<FileTraits>;

bool write_all(HANDLE file, const std::string& bytes)
{
    const bool written = portable::write_all(
        [file](const char* from, std::size_t size) {
            ::DWORD done = 0;
            const ::DWORD chunk = static_cast<::DWORD>(std::min<std::size_t>(size, 1u << 30));
            return ::WriteFile(file, from, chunk, &done, nullptr) ? static_cast<long long>(done) : -1LL;
        },
        bytes.data(), bytes.size());
    return written && ::FlushFileBuffers(file) != 0;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/:");
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash + 1);
}

// Where no new file can be made beside it, or another copy of the program
// holds it open: the room for the new content is taken first, so a full disk
// stops the write before the old bytes are gone.
int rewrite_in_place(const char* path, const std::string& bytes)
{
    FileHandle file(::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return -1;
    LARGE_INTEGER size{};
    ::GetFileSizeEx(file.get(), &size);
    LARGE_INTEGER room{};
    room.QuadPart = static_cast<LONGLONG>(bytes.size());
    if (room.QuadPart > size.QuadPart &&
        (!::SetFilePointerEx(file.get(), room, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get())))
        return -1;
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !write_all(file.get(), bytes) ||
        !::SetEndOfFile(file.get()))
        return -1;
    return file.close() ? 0 : -1;
}

}  // namespace

int file_replace(const char* path, const void* data, unsigned count, int flags)
{
    if (!path || !*path || (!data && count > 0)) return -1;
    const std::string bytes = portable::replacement_bytes(data, count, flags);
    const ::DWORD before = ::GetFileAttributesA(path);
    if (before != INVALID_FILE_ATTRIBUTES && (before & FILE_ATTRIBUTE_DIRECTORY)) return -1;

    char temporary[MAX_PATH + 16];
    if (!::GetTempFileNameA(folder_of(path).c_str(), "zq", 0, temporary)) return rewrite_in_place(path, bytes);
    {
        ::SetFileAttributesA(temporary, FILE_ATTRIBUTE_HIDDEN);
        FileHandle file(
            ::CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (!file.valid() || !write_all(file.get(), bytes) || !file.close()) {
            ::DeleteFileA(temporary);
            return -1;
        }
    }
    // The file keeps its own attributes (hidden, read-only); a new one gets
    // the usual ones.
    ::SetFileAttributesA(temporary, before == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : before);
    if (!::MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileA(temporary);
        // A file held open elsewhere (the settings file of a running main
        // window) cannot be renamed over; it takes the new bytes in place.
        return error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && !(before & FILE_ATTRIBUTE_READONLY))
                   ? rewrite_in_place(path, bytes)
                   : -1;
    }
    return 0;
}

}  // namespace platform
