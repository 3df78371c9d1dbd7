// Writes that cannot be done: a file-size limit that stops a file growing,
// and files or folders that an unprivileged user may not write. Each check
// runs in a child process; the old bytes must stay whole and the failure
// must be reported.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "settings/child_process.h"
#include "settings/settings_file.h"
#include "settings/working_folder.h"
#include "spreads/spread_file.h"

namespace fs = std::filesystem;

namespace {
const char INI[] = "qvzark.ini";

void load_a_spread()
{
    std::strcpy(title, "Three Fates");
    NumCards = 3;
    for (int i = 0; i < 15; i++) {
        CardRect[i] = {10 * i, 20 * i, 10 * i + 70, 20 * i + 129};
        horizontal[i] = 0;
        std::strcpy(pm[i], "A meaning long enough to make the file grow past its old size");
    }
}

const std::string OLD_SPREAD = "\r\ntitle=Old\r\nNumCards=1\r\n";

std::string check(bool holds, const std::string& what)
{
    return holds ? "" : what;
}
}  // namespace

class WriteFaults : public InWorkingFolder {
protected:
    // The working folder belongs to the unprivileged user, as a user's own
    // folder does; skipped where there is no way to become that user.
    void as_unprivileged_user_in_own_folder()
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "switching to an unprivileged user needs root";
        ASSERT_EQ(::chown(".", UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
    }
};

TEST_F(WriteFaults, GrowingASettingsValueBeyondTheSizeLimitKeepsTheFile)
{
    GetIniData();
    TerminateIniFile();
    const std::string created = read_bytes(INI);
    const struct {
        const char* label;
        const char* value;
    } growing[] = {
        {"ColourRefRGB=", "16777215"},
        {"DefaultStartUpSpread=", "/home/someone/spreads/Celtic Cross.ZKS"},
        {"ShowStartBanner=", "0"},  // a label the file lacks: a line added at the end
    };
    for (const auto& c : growing) {
        const std::string failure = in_child([&] {
            if (!limit_file_size(static_cast<long>(created.size()) + 2))
                return std::string("no size limit");
            GetIniData();
            if (SendToIniFile(c.label, c.value) != 0)
                return std::string("a growing write reported success");
            return check(SendToIniFile("ColourRefRGB=", "12345") == 1, "a write of the same size failed");
        });
        EXPECT_EQ(failure, "") << c.label;
        EXPECT_EQ(read_bytes(INI), [&] {
            std::string kept = created;
            kept.replace(kept.find("50249"), 5, "12345");
            return kept;
        }()) << c.label;
        write_bytes(INI, created);
    }
}

TEST_F(WriteFaults, SavingASpreadBeyondTheSizeLimitKeepsTheOldFile)
{
    write_bytes("Old.ZKS", OLD_SPREAD);
    const std::string failure = in_child([] {
        if (!limit_file_size(static_cast<long>(OLD_SPREAD.size()) + 2))
            return std::string("no size limit");
        load_a_spread();
        return check(!write_spread_file("Old.ZKS"), "the save reported success");
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(read_bytes("Old.ZKS"), OLD_SPREAD);
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename(), "Old.ZKS");
}

TEST_F(WriteFaults, ReadOnlySettingsFileOfAnotherUserIsReadAndKept)
{
    as_unprivileged_user_in_own_folder();
    if (IsSkipped())
        return;
    std::string settings = fixture("settings_colour_255.ini");
    settings.replace(settings.find("PlaySounds=1"), 12, "PlaySounds=0");
    // Readable by everyone, written by root only; then readable by root only.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read}) {
        const bool readable = mode != fs::perms::owner_read;
        write_bytes(INI, settings);
        fs::permissions(INI, mode);
        const std::string failure = in_child([&] {
            if (!become_unprivileged())
                return std::string("cannot become the unprivileged user");
            GetIniData();
            if (ColourRefRGB != (readable ? 255u : 50249u) || PlaySounds != (readable ? 0 : 1))
                return "loaded colour " + std::to_string(ColourRefRGB) + ", sounds " + std::to_string(PlaySounds);
            return check(SendToIniFile("ColourRefRGB=", "1") == 0, "a write to the file reported success");
        });
        EXPECT_EQ(failure, "") << readable;
        EXPECT_EQ(read_bytes(INI), settings) << readable;
        struct stat info {};
        ASSERT_EQ(::stat(INI, &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        fs::remove(INI);
    }
}

TEST_F(WriteFaults, WritableSpreadInAReadOnlyFolderIsSavedInPlace)
{
    as_unprivileged_user_in_own_folder();
    if (IsSkipped())
        return;
    fs::create_directory("shared");
    write_bytes("shared/Old.ZKS", OLD_SPREAD);
    ASSERT_EQ(::chown("shared/Old.ZKS", UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
    fs::permissions("shared", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);

    // Beyond the size limit even the file itself cannot take the new text.
    std::string failure = in_child([] {
        if (!become_unprivileged() || !limit_file_size(static_cast<long>(OLD_SPREAD.size()) + 2))
            return std::string("cannot become the unprivileged user under a size limit");
        load_a_spread();
        return check(!write_spread_file("shared/Old.ZKS"), "the save reported success");
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(read_bytes("shared/Old.ZKS"), OLD_SPREAD);

    failure = in_child([] {
        if (!become_unprivileged())
            return std::string("cannot become the unprivileged user");
        load_a_spread();
        return check(write_spread_file("shared/Old.ZKS"), "the save failed");
    });
    EXPECT_EQ(failure, "");
    load_a_spread();
    ASSERT_TRUE(write_spread_file("expected.ZKS"));
    EXPECT_EQ(read_bytes("shared/Old.ZKS"), read_bytes("expected.ZKS"));
}
