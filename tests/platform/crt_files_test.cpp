// The low-level file calls and the directory search, on real files in a fresh
// temporary working folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/crt.h"

using namespace platform;
namespace fs = std::filesystem;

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
    static void write_bytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read_bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string read_all(int handle)
    {
        std::string text;
        char buffer[3];  // small, so reads cross CR bytes and buffer ends
        for (int got; (got = file_read(handle, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        return text;
    }

    fs::path m_folder;
    fs::path m_previous;
};

TEST_F(CrtFiles, TextModeWritesLfAsCrLfAndReportsSourceCount)
{
    const int h = file_open("t.txt", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE | OPEN_TEXT);
    ASSERT_GE(h, 0);
    EXPECT_EQ(file_write(h, "a\nb\n\n", 5), 5);
    EXPECT_EQ(file_tell(h), 8);  // positions count the bytes on disk
    EXPECT_EQ(file_close(h), 0);
    EXPECT_EQ(read_bytes("t.txt"), "a\r\nb\r\n\r\n");
}

TEST_F(CrtFiles, TextModeDropsEveryCrOnReading)
{
    write_bytes("t.txt", "a\r\nb\r\r\nc\rd\r\r\r");
    const int h = file_open("t.txt", OPEN_READ | OPEN_TEXT);
    ASSERT_GE(h, 0);
    char whole[32] = {};  // the text stays terminated: no raw bytes are left behind it
    EXPECT_EQ(file_read(h, whole, sizeof whole), 6);
    EXPECT_STREQ(whole, "a\nb\ncd");
    EXPECT_EQ(file_eof(h), 1);

    // Byte by byte, a trailing run of CRs counts as the end already.
    file_seek(h, 0, SEEK_FROM_START);
    EXPECT_EQ(read_all(h), "a\nb\ncd");
    file_seek(h, 10, SEEK_FROM_START);  // just after 'd': only CRs follow
    EXPECT_EQ(file_eof(h), 1);
    file_seek(h, 8, SEEK_FROM_START);  // before "\rd"
    EXPECT_EQ(file_eof(h), 0);
    file_close(h);
}

TEST_F(CrtFiles, UntranslatedModeKeepsBytes)
{
    for (int mode : {0, OPEN_BINARY}) {
        const int h = file_open("b.bin", OPEN_READWRITE | OPEN_CREATE | OPEN_TRUNCATE | mode);
        ASSERT_GE(h, 0);
        EXPECT_EQ(file_write(h, "a\nb\r\n", 5), 5);
        file_seek(h, 0, SEEK_FROM_START);
        EXPECT_EQ(read_all(h), "a\nb\r\n");
        file_close(h);
        EXPECT_EQ(read_bytes("b.bin"), "a\nb\r\n");
    }
}

TEST_F(CrtFiles, OpenModes)
{
    EXPECT_EQ(file_open("missing.txt", OPEN_READ), -1);
    EXPECT_EQ(file_open("missing.txt", OPEN_WRITE | OPEN_TRUNCATE), -1);  // no create flag

    write_bytes("old.txt", "0123456789");
    int h = file_open("old.txt", OPEN_WRITE | OPEN_TRUNCATE);
    ASSERT_GE(h, 0);
    char byte;
    EXPECT_EQ(file_read(h, &byte, 1), -1);  // opened for writing only
    file_close(h);
    EXPECT_EQ(read_bytes("old.txt"), "");

    write_bytes("old.txt", "0123456789");
    h = file_open("old.txt", OPEN_READWRITE);
    ASSERT_GE(h, 0);
    EXPECT_EQ(file_seek(h, -3, SEEK_FROM_END), 7);
    EXPECT_EQ(file_write(h, "x", 1), 1);
    EXPECT_EQ(file_seek(h, 2, SEEK_FROM_START), 2);
    EXPECT_EQ(file_seek(h, 1, SEEK_FROM_CURRENT), 3);
    EXPECT_EQ(file_seek(h, -4, SEEK_FROM_START), -1);
    EXPECT_EQ(file_length(h), 10);
    file_close(h);
    EXPECT_EQ(read_bytes("old.txt"), "0123456x89");
}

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

TEST_F(CrtFiles, CreateAndExclusiveCreate)
{
    write_bytes("a.txt", "old");
    int h = file_create("a.txt");  // truncates, readable and writable
    ASSERT_GE(h, 0);
    EXPECT_EQ(file_length(h), 0);
    file_write(h, "new", 3);
    file_seek(h, 0, SEEK_FROM_START);
    char buffer[4] = {};
    EXPECT_EQ(file_read(h, buffer, 3), 3);
    EXPECT_STREQ(buffer, "new");
    file_close(h);

    constexpr int exclusive = OPEN_READWRITE | OPEN_CREATE | OPEN_EXCLUSIVE;
    EXPECT_EQ(file_open("a.txt", exclusive), -1);
    EXPECT_EQ(file_open("A.TXT", exclusive), -1);  // a case-variant counts as existing
    EXPECT_EQ(read_bytes("a.txt"), "new");
    h = file_open("b.txt", exclusive);
    EXPECT_GE(h, 0);
    file_close(h);
    EXPECT_TRUE(fs::exists("b.txt"));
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

TEST_F(CrtFiles, ResizeTruncatesOrExtendsWithZeros)
{
    write_bytes("r.bin", "abcdef");
    const int h = file_open("r.bin", OPEN_READWRITE);
    ASSERT_GE(h, 0);
    file_seek(h, 5, SEEK_FROM_START);
    EXPECT_EQ(file_resize(h, 2), 0);
    EXPECT_EQ(file_length(h), 2);
    EXPECT_EQ(file_tell(h), 5);  // the position stays where it was
    EXPECT_EQ(file_resize(h, 5), 0);
    EXPECT_EQ(file_resize(h, -1), -1);
    file_close(h);
    EXPECT_EQ(read_bytes("r.bin"), std::string("ab\0\0\0", 5));
}

TEST_F(CrtFiles, MakeWritableAddsOwnerWritePermission)
{
    write_bytes("ro.txt", "x");
    fs::permissions("ro.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(file_make_writable("RO.TXT"), 0);
    EXPECT_EQ(fs::status("ro.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

TEST_F(CrtFiles, BackslashPathsAndLetterCase)
{
    fs::create_directories("Images/Sub");
    write_bytes("Images/Sub/12.BMP", "pic");

    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"Images/Sub/12.BMP", true},   {"images\\sub\\12.bmp", true}, {"IMAGES\\SUB/12.Bmp", true},
        {".\\images\\\\sub\\12.bmp", true}, {"images\\12.bmp", false},   {"imagesx\\sub\\12.bmp", false},
    };
    for (const Case& c : cases) {
        const int h = file_open(c.path, OPEN_READ);
        EXPECT_EQ(h >= 0, c.found) << c.path;
        EXPECT_EQ(file_exists(c.path), c.found) << c.path;
        if (h >= 0) file_close(h);
    }

    // Writing through another spelling rewrites the existing file...
    int h = file_open("images\\sub\\12.bmp", OPEN_WRITE | OPEN_CREATE | OPEN_TRUNCATE);
    ASSERT_GE(h, 0);
    file_write(h, "new", 3);
    file_close(h);
    EXPECT_EQ(read_bytes("Images/Sub/12.BMP"), "new");
    // ...and a new file goes into the existing folder under the name as written.
    h = file_create("IMAGES\\sub\\New.txt");
    ASSERT_GE(h, 0);
    file_close(h);
    EXPECT_TRUE(fs::exists("Images/Sub/New.txt"));

    EXPECT_EQ(file_delete("images\\SUB\\new.TXT"), 0);
    EXPECT_FALSE(fs::exists("Images/Sub/New.txt"));
    EXPECT_EQ(file_delete("images\\SUB\\new.TXT"), -1);
}

TEST_F(CrtFiles, BadHandlesFail)
{
    char byte = 0;
    for (int h : {-1, 0, 7, 1000}) {
        EXPECT_EQ(file_read(h, &byte, 1), -1);
        EXPECT_EQ(file_write(h, &byte, 1), -1);
        EXPECT_EQ(file_seek(h, 0, SEEK_FROM_START), -1);
        EXPECT_EQ(file_tell(h), -1);
        EXPECT_EQ(file_eof(h), -1);
        EXPECT_EQ(file_length(h), -1);
        EXPECT_EQ(file_resize(h, 0), -1);
        EXPECT_EQ(file_close(h), -1);
    }
    const int h = file_create("x.txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(file_close(h), 0);
    EXPECT_EQ(file_close(h), -1);
    EXPECT_EQ(file_write(h, &byte, 1), -1);
    EXPECT_EQ(file_open(nullptr, OPEN_READ), -1);
    EXPECT_EQ(file_open(".", OPEN_READ), -1);  // a folder is not a file
}

std::vector<std::string> search(const char* pattern)
{
    std::vector<std::string> names;
    FindData data;
    const long s = find_first(pattern, &data);
    if (s < 0) return names;
    do names.push_back(data.name);
    while (find_next(s, &data) == 0);
    EXPECT_EQ(find_close(s), 0);
    EXPECT_EQ(find_close(s), -1);
    return names;
}

TEST_F(CrtFiles, PatternSearchIgnoresCaseAndSortsByUpperCasedName)
{
    for (const char* name : {"celtic.zks", "Bravo.ZKS", "alpha.Zks", "_under.zks", "notes.txt", "README"})
        write_bytes(name, "12345");
    fs::create_directory("folder.zks");

    using Names = std::vector<std::string>;
    // By upper-cased name, '_' sorts after every letter.
    EXPECT_EQ(search("*.ZKS"), (Names{"alpha.Zks", "Bravo.ZKS", "celtic.zks", "_under.zks"}));
    EXPECT_EQ(search("?????.zks"), (Names{"alpha.Zks", "Bravo.ZKS"}));
    EXPECT_EQ(search("*.*").size(), 6u);
    EXPECT_EQ(search("readme"), (Names{"README"}));
    EXPECT_TRUE(search("*.bmp").empty());

    fs::create_directory("Deck");
    write_bytes("Deck/2.bmp", "");
    write_bytes("Deck/10.BMP", "");
    EXPECT_EQ(search("deck\\*.bmp"), (Names{"10.BMP", "2.bmp"}));

    FindData data;
    EXPECT_GE(find_first("CELTIC.*", &data), 0);
    EXPECT_STREQ(data.name, "celtic.zks");
    EXPECT_EQ(data.size, 5);
    EXPECT_EQ(find_next(12345, &data), -1);
}

TEST_F(CrtFiles, WorkingFolder)
{
    char buffer[4096];
    ASSERT_TRUE(get_working_folder(buffer, sizeof buffer));
    EXPECT_EQ(fs::path(buffer), fs::canonical(m_folder));
    EXPECT_FALSE(get_working_folder(buffer, 2));
}

}  // namespace
