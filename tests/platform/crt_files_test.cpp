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

namespace {

// Names in the program's Western code page against UTF-8 names on disk.
TEST_F(CrtFiles, NamesAreUtf8OnDiskAndTheProgramsCodePageInTheProgram)
{
    const std::string seance_upper = "S\xC9" "ANCE \xDC.ZKS";  // as the program names a new spread
    const std::string seance = "S\xE9" "ance \xFC.ZKS";
    struct Case {
        const char* what;
        std::vector<std::string> on_disk;  // names written straight to the disk
        std::string opened;                // a name the program opens for reading
        std::vector<std::string> listed;   // what *.ZKS lists to the program
    };
    const Case cases[] = {
        {"a UTF-8 name lists and opens in the code page", {"Séance ü.ZKS"}, seance, {seance}},
        {"a new spread's upper-case name finds the existing one", {"Séance ü.ZKS"}, seance_upper, {seance}},
        {"a character the code page lacks lists as ? and still opens", {"Ωmega.ZKS"}, "?mega.ZKS", {"?mega.ZKS"}},
        {"an older program's Latin-1 name lists and opens as it is", {"S\xC9" "ANCE.ZKS"}, "s\xE9" "ance.zks",
         {"S\xC9" "ANCE.ZKS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        for (const std::string& name : c.on_disk) write_bytes(name, "spread");
        char bytes[16] = {};
        const int file = file_open(c.opened.c_str(), OPEN_READ);
        EXPECT_EQ(file_read(file, bytes, sizeof bytes), 6);
        EXPECT_STREQ(bytes, "spread");
        file_close(file);
        std::vector<std::string> listed;
        FindData found;
        for (long s = find_first("*.ZKS", &found), more = s; more >= 0; more = find_next(s, &found))
            listed.emplace_back(found.name);
        EXPECT_EQ(listed, c.listed);
    }

    // A name the program makes is UTF-8 on disk.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    EXPECT_EQ(file_replace(seance_upper.c_str(), "x", 1, OPEN_BINARY), 0);
    EXPECT_TRUE(fs::exists("SÉANCE Ü.ZKS"));

    // The working folder as the program sees it.
    fs::create_directory("Lectures é");
    fs::current_path("Lectures é");
    char folder[4096];
    ASSERT_TRUE(get_working_folder(folder, sizeof folder));
    const std::string shown = folder;
    EXPECT_EQ(shown.substr(shown.size() - 10), "Lectures \xE9");
    fs::current_path("..");
}

}  // namespace
