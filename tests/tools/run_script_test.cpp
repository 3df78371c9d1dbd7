// The run command's preparation of the working folder: the default deck, the
// shipped spreads, the reading sounds and the help page are added where files are missing,
// and nothing a user already has there is ever overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/tool_runs.h"

using namespace tool_runs;
namespace fs = std::filesystem;

namespace {

const fs::path shipped = fs::path(ZQ_SOURCE_DIR) / "data/spreads";

// scripts/run on what the tests' build folder holds, without building.
CommandResult run_script(const std::string& arguments, const std::string& environment = "")
{
    return run(environment + " ZQ_BUILD_DIR=" + quoted(ZQ_BINARY_DIR) + " " +
               quoted(fs::path(ZQ_SOURCE_DIR) / "scripts/run") + " --no-build " + arguments);
}

}  // namespace

TEST(RunScript, PreparesANewFolderWithTheDeckTheSpreadsAndTheSounds)
{
    TemporaryFolder home;
    const fs::path workdir = home.path() / "new" / "zarkane";
    const CommandResult prepared = run_script("--prepare-only --workdir " + quoted(workdir));
    ASSERT_EQ(prepared.exit_code, 0) << prepared.output;
    for (int card = 1; card <= 78; ++card) {
        EXPECT_EQ(read_bytes(workdir / "images" / (std::to_string(card) + ".bmp")).substr(0, 2), "BM") << card;
        EXPECT_TRUE(fs::exists(workdir / "images" / (std::to_string(card) + ".jpg"))) << card;
    }
    EXPECT_TRUE(fs::exists(workdir / "images/quorval2.gif"));
    EXPECT_TRUE(fs::exists(workdir / "images/quorvals.gif"));
    for (const auto& spread : fs::directory_iterator(shipped))
        EXPECT_EQ(read_bytes(workdir / spread.path().filename()), read_bytes(spread.path())) << spread.path();
    for (const char* sound : {"sound1.wav", "sound2.wav", "sound3.wav"})
        EXPECT_EQ(read_bytes(workdir / sound).substr(0, 4), "RIFF") << sound;
    EXPECT_EQ(read_bytes(workdir / "ReadMe.htm"), read_bytes(fs::path(ZQ_SOURCE_DIR) / "data/ReadMe.htm"));
    EXPECT_EQ(read_bytes(workdir / "readme-reading.png").substr(1, 3), "PNG");
    // Only the help page and its pictures come from the data folder, not the launcher beside them.
    EXPECT_FALSE(fs::exists(workdir / "quorvale-zarkane"));
}

// An installed deck is copied rather than drawn again; a picture missing
// from it is still drawn.
TEST(RunScript, CopiesTheInstalledDeckAndDrawsOnlyWhatItLacks)
{
    TemporaryFolder installed;
    const fs::path deck = installed.path() / "images";
    fs::create_directories(deck);
    for (int card = 1; card <= 78; ++card) {
        if (card != 5) write_bytes(deck / (std::to_string(card) + ".bmp"), "installed picture");
        write_bytes(deck / (std::to_string(card) + ".jpg"), "installed report picture");
    }
    write_bytes(deck / "quorval2.gif", "installed background");
    write_bytes(deck / "quorvals.gif", "installed logo");

    TemporaryFolder workdir;
    const CommandResult prepared =
        run_script("--prepare-only --workdir " + quoted(workdir.path()), "ZQ_IMAGES=" + quoted(deck));
    ASSERT_EQ(prepared.exit_code, 0) << prepared.output;
    EXPECT_EQ(read_bytes(workdir.path() / "images/1.bmp"), "installed picture");
    EXPECT_EQ(read_bytes(workdir.path() / "images/78.jpg"), "installed report picture");
    EXPECT_EQ(read_bytes(workdir.path() / "images/quorvals.gif"), "installed logo");
    EXPECT_EQ(read_bytes(workdir.path() / "images/5.bmp").substr(0, 2), "BM");
}

TEST(RunScript, DefaultFolderFollowsTheDataHome)
{
    TemporaryFolder home;
    const CommandResult prepared = run_script("--prepare-only", "XDG_DATA_HOME=" + quoted(home.path()));
    ASSERT_EQ(prepared.exit_code, 0) << prepared.output;
    EXPECT_TRUE(fs::exists(home.path() / "quorvale-zarkane/images/1.bmp"));
    EXPECT_TRUE(fs::exists(home.path() / "quorvale-zarkane/CELTIC.ZKS"));
}

TEST(RunScript, NeverOverwritesWhatTheFolderHolds)
{
    TemporaryFolder workdir;
    const fs::path& dir = workdir.path();
    fs::create_directories(dir / "images");
    // A user's own files, some named in another letter case than the shipped ones.
    const std::pair<const char*, const char*> own[] = {
        {"images/1.bmp", "my own first card"},
        {"images/2.BMP", "my second card"},
        {"images/quorvals.gif", "my logo"},
        {"CELTIC.ZKS", "my own cross"},
        {"onecard.zks", "my single card"},
        {"qvzark.ini", "my settings"},
        {"sound2.wav", "my own chime"},
        {"SOUND3.WAV", "my own gong"},
        {"readme.htm", "my own notes"},
    };
    for (const auto& [name, bytes] : own) write_bytes(dir / name, bytes);

    const CommandResult prepared = run_script("--prepare-only --workdir " + quoted(dir));
    ASSERT_EQ(prepared.exit_code, 0) << prepared.output;

    for (const auto& [name, bytes] : own) EXPECT_EQ(read_bytes(dir / name), bytes) << name;
    EXPECT_FALSE(fs::exists(dir / "images/2.bmp"));
    EXPECT_FALSE(fs::exists(dir / "ONECARD.ZKS"));
    EXPECT_FALSE(fs::exists(dir / "sound3.wav"));
    EXPECT_FALSE(fs::exists(dir / "ReadMe.htm"));
    EXPECT_EQ(read_bytes(dir / "sound1.wav").substr(0, 4), "RIFF");
    EXPECT_EQ(read_bytes(dir / "images/3.bmp").substr(0, 2), "BM");
    EXPECT_EQ(read_bytes(dir / "PASTPRES.ZKS"), read_bytes(shipped / "PASTPRES.ZKS"));
}

TEST(RunScript, StartsTheProgramInsideTheFolderWithItsArgumentsUnchanged)
{
    TemporaryFolder caller;
    // A stand-in program, named relative to the caller's folder, that notes
    // where it runs and what it was given.
    write_bytes(caller.path() / "program", "#!/bin/sh\npwd > started\nprintf '[%s]' \"$@\" >> started\n");
    fs::permissions(caller.path() / "program", fs::perms::owner_all);
    const fs::path launcher = fs::path(ZQ_SOURCE_DIR) / "data/quorvale-zarkane";
    const CommandResult started =
        run("cd " + quoted(caller.path()) + " && DISPLAY=:99 ZQ_PROGRAM=program ZQ_DECK=" + quoted(deck_maker()) +
            " ZQ_SPREADS=" + quoted(shipped) + " " + quoted(launcher) + " --workdir 'my readings' 1_card_draw 'a  b' ''");
    ASSERT_EQ(started.exit_code, 0) << started.output;
    const fs::path workdir = caller.path() / "my readings";
    EXPECT_EQ(read_bytes(workdir / "started"), workdir.string() + "\n[1_card_draw][a  b][]");
    EXPECT_TRUE(fs::exists(workdir / "images/78.bmp"));
}

TEST(RunScript, WithoutADisplaySaysSoAndWhatToDoAndFails)
{
    TemporaryFolder workdir;
    const std::string no_x = "env -u DISPLAY XDG_RUNTIME_DIR=" + quoted(workdir.path());
    // No desktop named at all, and a Wayland one whose socket is not there.
    const std::string environments[] = {"env -u DISPLAY -u WAYLAND_DISPLAY", no_x + " WAYLAND_DISPLAY=wayland-77",
                                        "env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0"};
    for (const std::string& environment : environments) {
        const CommandResult started =
            run_script("--workdir " + quoted(workdir.path() / "w") + " 1_card_draw", environment);
        EXPECT_NE(started.exit_code, 0) << environment;
        EXPECT_NE(started.output.find("no display"), std::string::npos) << started.output;
        EXPECT_NE(started.output.find("XWayland installed"), std::string::npos) << started.output;
        EXPECT_FALSE(fs::exists(workdir.path() / "w")) << environment;
    }
}
