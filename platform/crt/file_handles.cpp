// The low-level file calls: a table of small-integer handles over host files,
// each remembering whether it translates line ends (text mode).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/crt.h"
#include "platform/crt/host_path.h"
#include "platform/crt/kept_read_only.h"
#include "platform/layer_state.h"
#include "platform/portable/open_flags.h"
#include "platform/portable/text_mode.h"
#include "platform/portable/write_all.h"

namespace platform {
namespace {

crt::FileTable& files() { return layer_state().files; }

bool write_all(int fd, const char* data, std::size_t count)
{
    return portable::write_all(
        [fd](const char* from, std::size_t size) {
            ssize_t written;
            do {
                written = ::write(fd, from, size);
            } while (written < 0 && errno == EINTR);
            return static_cast<long long>(written);
        },
        data, count);
}

ssize_t read_some(int fd, char* data, std::size_t count)
{
    ssize_t got;
    do {
        got = ::read(fd, data, count);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Created files are always readable and writable by their owner, whatever the
// umask says, so the program can rewrite what it wrote.
void make_owner_read_write(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0) ::fchmod(fd, (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

}  // namespace

bool crt::DescriptorTraits::close(int fd) { return ::close(fd) == 0; }

int file_open(const char* path, int flags)
{
    if (!path) return -1;
    const portable::OpenRequest request = portable::decode_open_flags(flags);
    using Access = portable::OpenRequest::Access;
    int hostFlags = O_CLOEXEC;
    hostFlags |= request.access == Access::ReadWrite ? O_RDWR : request.access == Access::Write ? O_WRONLY : O_RDONLY;
    if (request.create) hostFlags |= O_CREAT;
    if (request.truncate) hostFlags |= O_TRUNC;
    if (request.exclusive) hostFlags |= O_EXCL;

    const std::string host = crt::host_path(path);
    struct stat before {};
    const bool existed = ::stat(host.c_str(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode)) return -1;
    // A file kept read-only is not opened for writing, even by a user whom
    // its mode would not stop.
    if (existed && request.access != Access::Read && crt::kept_read_only(host, before)) {
        errno = EACCES;
        return -1;
    }
    // Opened without blocking, so a named pipe or a device that takes the
    // place of the file between the look above and the open cannot stall the
    // program; only a regular file is kept, and it is then used blocking.
    int fd;
    do {
        fd = ::open(host.c_str(), hostFlags | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat opened {};
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || status == -1 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return -1;
    }
    if (!existed) make_owner_read_write(fd);
    return files().add({crt::HostFile(fd), request.text});
}

int file_create(const char* path)
{
    return file_open(path, OPEN_READWRITE | OPEN_CREATE | OPEN_TRUNCATE);
}

int file_write(int handle, const void* data, unsigned count)
{
    crt::OpenFile* file = files().find(handle);
    if (!file || (!data && count > 0)) return -1;
    const char* bytes = static_cast<const char*>(data);
    if (!file->text) return write_all(file->fd.get(), bytes, count) ? static_cast<int>(count) : -1;

    const std::string stored = portable::with_crlf(bytes, count);
    return write_all(file->fd.get(), stored.data(), stored.size()) ? static_cast<int>(count) : -1;
}

int file_read(int handle, void* data, unsigned count)
{
    crt::OpenFile* file = files().find(handle);
    if (!file || (!data && count > 0)) return -1;
    char* out = static_cast<char*>(data);
    if (!file->text) {
        const ssize_t got = read_some(file->fd.get(), out, count);
        return got < 0 ? -1 : static_cast<int>(got);
    }
    const int fd = file->fd.get();
    return portable::read_text(
        [fd](char* into, unsigned room) { return static_cast<long long>(read_some(fd, into, room)); }, out, count);
}

long file_seek(int handle, long offset, int origin)
{
    crt::OpenFile* file = files().find(handle);
    if (!file) return -1;
    int whence;
    switch (origin) {
    case SEEK_FROM_START: whence = SEEK_SET; break;
    case SEEK_FROM_CURRENT: whence = SEEK_CUR; break;
    case SEEK_FROM_END: whence = SEEK_END; break;
    default: return -1;
    }
    const off_t position = ::lseek(file->fd.get(), offset, whence);
    return position < 0 ? -1 : static_cast<long>(position);
}

long file_tell(int handle)
{
    return file_seek(handle, 0, SEEK_FROM_CURRENT);
}

int file_eof(int handle)
{
    crt::OpenFile* file = files().find(handle);
    if (!file) return -1;
    const int fd = file->fd.get();
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    struct stat info {};
    const long long length = ::fstat(fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
    off_t at = position;
    return portable::end_of_file(position, length, file->text, [fd, &at](char* into, unsigned room) {
        const ssize_t got = ::pread(fd, into, room, at);
        if (got > 0) at += got;
        return static_cast<long long>(got);
    });
}

long file_length(int handle)
{
    crt::OpenFile* file = files().find(handle);
    struct stat info {};
    if (!file || ::fstat(file->fd.get(), &info) != 0) return -1;
    return static_cast<long>(info.st_size);
}

int file_resize(int handle, long size)
{
    crt::OpenFile* file = files().find(handle);
    if (!file || size < 0) return -1;
    return ::ftruncate(file->fd.get(), size) == 0 ? 0 : -1;
}

int file_close(int handle)
{
    crt::OpenFile* file = files().find(handle);
    if (!file) return -1;
    const bool closed = file->fd.close();
    files().remove(handle);
    return closed ? 0 : -1;
}

// On this system a file without its owner's write permission is one its user
// keeps read-only on purpose: it stays so, and the write that follows fails.
int file_make_writable(const char* path)
{
    if (!path) return -1;
    const std::string host = crt::host_path(path);
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
    return crt::kept_read_only(host, info) ? -1 : 0;
}

int file_delete(const char* path)
{
    if (!path) return -1;
    return ::unlink(crt::host_path(path).c_str()) == 0 ? 0 : -1;
}

int file_rename(const char* from, const char* to)
{
    if (!from || !to) return -1;
    return ::rename(crt::host_path(from).c_str(), crt::host_path(to).c_str()) == 0 ? 0 : -1;
}

bool file_exists(const char* path)
{
    if (!path || !*path) return false;
    struct stat info {};
    return ::stat(crt::host_path(path).c_str(), &info) == 0;
}

int folder_make(const char* path)
{
    if (!path || !*path) return -1;
    const std::string host = crt::host_path(path);
    if (::mkdir(host.c_str(), 0777) == 0) return 0;
    struct stat info {};
    return errno == EEXIST && ::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : -1;
}

}  // namespace platform
