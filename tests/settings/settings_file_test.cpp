/*
 * Checks how the settings are loaded from qvzark.ini, how single values are written back, and what
 * happens when the file is absent, outdated, read-only or impossible to open. A test prepares the
 * file or leaves it out, calls GetIniData to open it and fill the settings variables, and compares
 * those variables and the bytes on disk. The variables keep their values after TerminateIniFile,
 * so some tests end the file first and look at them afterwards.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "settings/working_folder.h"

namespace fs = std::filesystem;

namespace {
const char INI[] = "qvzark.ini";

// The settings of a newly created file, which also apply when no file can be opened. The colour
// 50249 is 196 * 256 + 73, that is red 73, green 196 and blue 0.
void expect_new_file_settings()
{
    EXPECT_EQ(ColourRefRGB, 50249u);
    EXPECT_STREQ(CardDir, "images\\");
    EXPECT_STREQ(DefaultStartUpSpread, "");
    EXPECT_EQ(ShowEditHelp, 1);
    EXPECT_EQ(ShowStarButtonCursor, 1);
    EXPECT_EQ(ShowZKCursor, 1);
    EXPECT_EQ(ShowShootingStarCursor, 1);
    EXPECT_EQ(ShowNumberCursor, 1);
    EXPECT_EQ(PlaySounds, 1);
    EXPECT_EQ(ShowStartBanner, 1);
}

// Changes the first occurrence of from, which must be present: otherwise find returns npos and
// replace throws.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}
}  // namespace

class SettingsFile : public InWorkingFolder {};

TEST_F(SettingsFile, StartWithoutFileCreatesTheDefaultFile)
{
    GetIniData();
    EXPECT_NE(IniFileHandle, -1);
    expect_new_file_settings();
    EXPECT_EQ(read_bytes(INI), fixture("settings_as_created.ini"));
    EXPECT_EQ(TerminateIniFile(), 1);
    // Nothing is open any more, so the second call reports 0.
    EXPECT_EQ(TerminateIniFile(), 0);
}

TEST_F(SettingsFile, FileOfAnotherVersionIsReplaced)
{
    const std::string created = fixture("settings_as_created.ini");
    // The colour 255 marks the old file. It has to vanish too, which shows that the file was
    // created anew and not merely given another version line.
    const std::string coloured = replaced(created, "ColourRefRGB=50249", "ColourRefRGB=255");
    const std::string files[] = {
        replaced(coloured, "Version=2030", "Version=2020"),
        replaced(coloured, "Version=2030", "Version=two"),
        replaced(coloured, "Version=2030\r\n", ""),
        "",
    };
    for (const auto& before : files) {
        write_bytes(INI, before);
        GetIniData();
        TerminateIniFile();
        EXPECT_EQ(read_bytes(INI), created) << before;
        expect_new_file_settings();
    }
}

TEST_F(SettingsFile, ReadOnlyFileIsKeptReadOnlyAndLoads)
{
    write_bytes(INI, fixture("settings_colour_16777215.ini"));
    fs::permissions(INI, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    GetIniData();
    EXPECT_EQ(ColourRefRGB, 16777215u);
    // Loading must not add the write permission to get the file open.
    EXPECT_EQ(fs::status(INI).permissions() & fs::perms::owner_write, fs::perms::none);
    TerminateIniFile();
    EXPECT_EQ(read_bytes(INI), fixture("settings_colour_16777215.ini"));
}

TEST_F(SettingsFile, UnknownAndReorderedLinesAreReadAndKept)
{
    const std::string file =
        "PlaySounds=0\r\n[My own note]\r\nShowStartBanner=0\r\n\r\nVersion=2030\r\nImageDir=cards/\r\n"
        "ShowZKCursor=1\r\nColourRefRGB=255\r\nDefaultStartUpSpread=C:\\spreads\\Celtic.ZKS\r\nShowEditHelp=1";
    write_bytes(INI, file);
    GetIniData();
    EXPECT_EQ(ColourRefRGB, 255u);
    EXPECT_STREQ(CardDir, "cards/");
    EXPECT_STREQ(DefaultStartUpSpread, "C:\\spreads\\Celtic.ZKS");
    EXPECT_EQ(PlaySounds, 0);
    EXPECT_EQ(ShowEditHelp, 1);
    EXPECT_EQ(ShowZKCursor, 1);
    // A missing flag line loads as 0, not as the 1 that a new file would give.
    EXPECT_EQ(ShowNumberCursor, 0);  // missing line
    // The line ShowStartBanner=0 does not reach the variable, which is 1 after loading just as
    // with a new file.
    EXPECT_EQ(ShowStartBanner, 1);
    TerminateIniFile();
    EXPECT_EQ(read_bytes(INI), file);
}

TEST_F(SettingsFile, FlagIsOnOnlyForValuesThatConvertToOne)
{
    // The text is converted to a number and compared with 1: "01" and " 1" switch the flag on,
    // while 2 leaves it off although it is not zero. The last case has no PlaySounds line at all.
    const struct {
        const char* line;
        int flag;
    } cases[] = {
        {"PlaySounds=1\r\n", 1}, {"PlaySounds=01\r\n", 1}, {"PlaySounds= 1\r\n", 1}, {"PlaySounds=0\r\n", 0},
        {"PlaySounds=2\r\n", 0}, {"PlaySounds=\r\n", 0},   {"PlaySounds=yes\r\n", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        // Without the version line the file would be replaced by the default one, and PlaySounds
        // would be 1 in every case.
        write_bytes(INI, std::string("Version=2030\r\n") + c.line);
        GetIniData();
        TerminateIniFile();
        EXPECT_EQ(PlaySounds, c.flag) << c.line;
    }
}

TEST_F(SettingsFile, LongTextsAreCutToTheirVariables)
{
    const std::string directory(400, 'd');
    const std::string file = "Version=2030" + std::string(400, 'x') + "\r\nImageDir=" + directory +
                             "\r\nDefaultStartUpSpread=" + directory + "\r\n";
    write_bytes(INI, file);
    GetIniData();
    TerminateIniFile();
    EXPECT_EQ(read_bytes(INI), file);  // the version's first 11 characters read 2030: the file is kept
    // The cut applies to the variable alone; the file keeps all 400 characters.
    EXPECT_EQ(std::string(CardDir), std::string(254, 'd'));
    EXPECT_EQ(std::string(DefaultStartUpSpread), std::string(254, 'd'));
}

TEST_F(SettingsFile, WritesReplaceValuesInPlace)
{
    GetIniData();
    // The setup dialog's OK without changes: every byte stays.
    SendToIniFile("ShowEditHelp=", "1");
    SendToIniFile("ImageDir=", CardDir);
    SendToIniFile("DefaultStartUpSpread=", DefaultStartUpSpread);
    SendToIniFile("ColourRefRGB=", "50249");
    EXPECT_EQ(read_bytes(INI), fixture("settings_as_created.ini"));

    EXPECT_EQ(SendToIniFile("ColourRefRGB=", "255"), 1);
    EXPECT_EQ(read_bytes(INI), fixture("settings_colour_255.ini"));
    // A created file has no line for this label, so the write appends one.
    SendToIniFile("ShowStartBanner=", "0");
    EXPECT_EQ(read_bytes(INI), fixture("settings_colour_255.ini") + "ShowStartBanner=0\r\n");

    char value[8];
    EXPECT_STREQ(GetFromIniFile("ColourRefRGB=", value, sizeof value), "255");
    // Without a buffer the value still arrives as the return value.
    EXPECT_STREQ(GetFromIniFile("ShowStartBanner=", nullptr, 0), "0");
}

TEST_F(SettingsFile, FileThatCannotBeOpenedRunsOnDefaultsAndIsKept)
{
    // A folder, or a named pipe, in the settings file's place: it can be
    // neither opened nor replaced, and nothing blocks or deletes it.
    const auto make_folder = [] { fs::create_directory(INI); };
    const auto make_pipe = [] { ASSERT_EQ(mkfifo(INI, 0644), 0); };
    // The two lambdas have different types; std::function gives the list one element type.
    for (const auto& make : {std::function<void()>(make_folder), std::function<void()>(make_pipe)}) {
        make();
        // Noted before loading, so that a folder or pipe swapped for an ordinary file would show
        // at the end of the round.
        const fs::file_type type = fs::status(INI).type();
        GetIniData();
        EXPECT_EQ(IniFileHandle, -1);
        expect_new_file_settings();
        // With no file open a write reports 0 and a read gives the empty text, and neither creates
        // a file.
        EXPECT_EQ(SendToIniFile("ColourRefRGB=", "255"), 0);
        EXPECT_STREQ(GetFromIniFile("ColourRefRGB=", nullptr, 0), "");
        EXPECT_EQ(fs::status(INI).type(), type);
        fs::remove(INI);
    }
}
