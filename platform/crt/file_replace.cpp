// Replacing a file's whole content so that a failed write never leaves a
// file cut short: through a new file and a rename where possible, in place
// otherwise.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crt.h"
#include "platform/crt/file_table.h"
#include "platform/crt/host_path.h"
#include "platform/crt/kept_read_only.h"
#include "platform/portable/text_mode.h"
#include "platform/portable/write_all.h"

namespace platform {
namespace {

bool write_all_at(int fd, const char* data, std::size_t count, off_t offset)
{
    return portable::write_all(
        [fd, &offset](const char* from, std::size_t size) {
            ssize_t written;
            do {
                written = ::pwrite(fd, from, size, offset);
            } while (written < 0 && errno == EINTR);
            if (written > 0) offset += written;
            return static_cast<long long>(written);
        },
        data, count);
}

// The file that a path finally names: symbolic links are followed, relative
// ones from their own folder. The last name need not exist. Nothing when the
// links go round in a loop or cannot be read.
std::optional<std::string> follow_links(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
        std::string next(target, static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        path = next;
    }
    return std::nullopt;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a new file gets: readable and writable as the umask allows, and
// always by its owner.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

// Writes the bytes over the file itself. The file first grows to the new
// length by writing the new content's tail at its old end, so a full disk
// stops the write while every old byte is still there.
int replace_in_place(const std::string& path, std::string_view bytes, bool existed)
{
    crt::HostFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    if (!existed) ::fchmod(file.get(), new_file_mode());
    const off_t old_length = info.st_size;
    const off_t new_length = static_cast<off_t>(bytes.size());
    if (new_length > old_length &&
        !write_all_at(file.get(), bytes.data() + old_length, bytes.size() - static_cast<std::size_t>(old_length), old_length)) {
        // Cut off what was written, so the old bytes stand alone; the write
        // has failed either way.
        [[maybe_unused]] const int cut = ::ftruncate(file.get(), old_length);
        return -1;
    }
    const std::size_t head = static_cast<std::size_t>(new_length < old_length ? new_length : old_length);
    if (!write_all_at(file.get(), bytes.data(), head, 0) || ::ftruncate(file.get(), new_length) != 0) return -1;
    return file.close() ? 0 : -1;
}

}  // namespace

int file_replace(const char* path, const void* data, unsigned count, int flags)
{
    if (!path || !*path || (!data && count > 0)) return -1;
    // Text mode stores each LF as CR LF; other bytes are written from where they are.
    const std::string translated =
        portable::is_text_mode(flags) ? portable::with_crlf(static_cast<const char*>(data), count) : std::string();
    const std::string_view bytes = portable::is_text_mode(flags)
                                       ? std::string_view(translated)
                                       : std::string_view(static_cast<const char*>(data), count);
    const std::optional<std::string> target = follow_links(crt::host_path(path));
    if (!target) return -1;

    struct stat old {};
    const bool existed = ::stat(target->c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return -1;
    if (existed && crt::kept_read_only(*target, old)) return -1;
    // A rename would part a file from its other names.
    if (existed && old.st_nlink > 1) return replace_in_place(*target, bytes, existed);

    // A short hidden name of our own, made only if it is new, so it never
    // meets a user's file and fits beside a name of any length.
    std::string temporary = folder_of(*target) + "/.zqXXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return replace_in_place(*target, bytes, existed);
    crt::HostFile file(fd);

    // The new file takes the old one's mode and owner; where the owner cannot
    // be kept, the old file is written in place instead.
    const mode_t mode = existed ? old.st_mode & 07777 : new_file_mode();
    struct stat made {};
    bool same_owner = !existed || (::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid);
    if (!same_owner) same_owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    if (!same_owner || ::fchmod(fd, mode) != 0) {
        ::unlink(temporary.c_str());
        return replace_in_place(*target, bytes, existed);
    }

    const bool written = write_all_at(fd, bytes.data(), bytes.size(), 0);
    if (!file.close() || !written || ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return -1;
    }
    return 0;
}

}  // namespace platform
