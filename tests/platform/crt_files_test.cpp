// The low-level file calls and the directory search, on real files in a fresh
// temporary working folder: the file contract that the Win32 layer keeps too,
// and what only a POSIX system has (pipes, devices, modes and the umask).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "file_contract/file_contract_checks.h"
#include "platform/crt.h"

using namespace platform;
namespace fs = std::filesystem;

namespace file_contract {

void PrintTo(const Check& check, std::ostream* out) { *out << check.name; }

}  // namespace file_contract

namespace {

class CrtFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        char name[] = "/tmp/zq-crt-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_folder = name;
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    fs::path m_folder;
    fs::path m_previous;
};

using file_contract::read_bytes;
using file_contract::write_bytes;

class FileContract : public CrtFiles, public ::testing::WithParamInterface<file_contract::Check> {};

TEST_P(FileContract, Holds)
{
    for (const std::string& failure : GetParam().run()) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Crt, FileContract, ::testing::ValuesIn(file_contract::checks()),
                         [](const ::testing::TestParamInfo<file_contract::Check>& info) { return info.param.name; });

// A named pipe with no writer would block a plain open for ever; the calls
// run in a child that an alarm ends, so a hang fails the test instead of
// stalling it.
TEST_F(CrtFiles, PipesAndDevicesAreRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo("pipe.bmp", 0666), 0);
    const struct {
        const char* path;
        int flags;
    } cases[] = {
        {"pipe.bmp", OPEN_READ},
        {"pipe.bmp", OPEN_READ | OPEN_TEXT},
        {"pipe.bmp", OPEN_WRITE},
        {"pipe.bmp", OPEN_READWRITE},
        {"pipe.bmp", OPEN_READWRITE | OPEN_CREATE},
        {"/dev/null", OPEN_READ},
        {"/dev/zero", OPEN_READWRITE},
        {".", OPEN_READ},
    };
    for (const auto& c : cases) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::alarm(5);
            ::_exit(file_open(c.path, c.flags) == -1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.path << " flags " << c.flags;
    }

    // A regular file is still opened.
    write_bytes("1.bmp", "BM");
    const int h = file_open("1.bmp", OPEN_READ);
    ASSERT_GE(h, 0);
    char bytes[2];
    EXPECT_EQ(file_read(h, bytes, 2), 2);
    EXPECT_EQ(file_close(h), 0);
}

TEST_F(CrtFiles, CreatedFilesAreWritableByTheOwner)
{
    const mode_t previous = ::umask(0277);
    const int h = file_create("c.txt");
    ::umask(previous);
    ASSERT_GE(h, 0);
    file_close(h);
    struct stat info {};
    ASSERT_EQ(::stat("c.txt", &info), 0);
    EXPECT_EQ(info.st_mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR));
}

TEST_F(CrtFiles, AFileKeptReadOnlyIsNeitherMadeWritableNorWritten)
{
    write_bytes("ro.txt", "x");
    fs::permissions("ro.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(file_make_writable("RO.TXT"), -1);
    EXPECT_EQ(file_open("ro.txt", OPEN_READWRITE), -1);
    EXPECT_EQ(file_replace("ro.txt", "new", 3, OPEN_BINARY), -1);
    EXPECT_EQ(fs::status("ro.txt").permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(read_bytes("ro.txt"), "x");
    const int reading = file_open("ro.txt", OPEN_READ);
    EXPECT_GE(reading, 0);
    file_close(reading);

    write_bytes("rw.txt", "x");
    EXPECT_EQ(file_make_writable("rw.txt"), 0);
    EXPECT_EQ(file_make_writable("missing.txt"), 0);
}

TEST_F(CrtFiles, RenameReplacesAReadOnlyFileInOneStep)
{
    write_bytes("new.tmp", "new");
    write_bytes("old.zks", "old");
    fs::permissions("old.zks", fs::perms::owner_read);
    EXPECT_EQ(file_rename("NEW.TMP", "OLD.ZKS"), 0);
    EXPECT_EQ(read_bytes("old.zks"), "new");
    EXPECT_FALSE(fs::exists("new.tmp"));
    EXPECT_EQ(file_rename("missing.tmp", "old.zks"), -1);
    EXPECT_EQ(read_bytes("old.zks"), "new");
}

}  // namespace
