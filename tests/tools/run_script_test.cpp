// The run command's preparation of the working folder: the default deck, the
// shipped spreads, the reading sounds and the help page are added where files are missing,
// and nothing a user already has there is ever overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>

#include "runner/version.h"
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
    // The help page as the build made it, naming this version.
    const std::string help = read_bytes(workdir / "ReadMe.htm");
    EXPECT_EQ(help, read_bytes(fs::path(ZQ_BINARY_DIR) / "help/ReadMe.htm"));
    EXPECT_NE(help.find(std::string("<h1>Quorvale Zarkane V") + ZARKANE_VERSION + "</h1>"), std::string::npos);
    EXPECT_NE(help.find("<td>" + std::to_string(ZARKANE_VERSION_NUMBER) + "</td>"), std::string::npos);
    EXPECT_EQ(read_bytes(workdir / "readme-reading.png").substr(1, 3), "PNG");
    // Only the help page and its pictures come from the help folder, not the launcher.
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

namespace {

const fs::path launcher = fs::path(ZQ_SOURCE_DIR) / "data/quorvale-zarkane";

// The launcher's environment for a working folder: the built deck maker, the
// shipped spreads and a stand-in program that notes each start in `started`.
std::string launcher_environment(const fs::path& caller)
{
    write_bytes(caller / "program", "#!/bin/sh\necho started >> started\n");
    fs::permissions(caller / "program", fs::perms::owner_all);
    return "DISPLAY=:99 ZQ_PROGRAM=" + quoted(caller / "program") + " ZQ_DECK=" + quoted(deck_maker()) +
           " ZQ_SPREADS=" + quoted(shipped);
}

// An installed deck of short stand-in pictures, each naming its file.
void write_installed_deck(const fs::path& deck)
{
    fs::create_directories(deck);
    for (int card = 1; card <= 78; ++card)
        for (const char* kind : {".bmp", ".jpg"})
            write_bytes(deck / (std::to_string(card) + kind), "installed picture " + std::to_string(card) + kind);
    write_bytes(deck / "quorval2.gif", "installed background");
    write_bytes(deck / "quorvals.gif", "installed logo");
}

}  // namespace

// Three first starts at the same moment, held at the deck maker until all
// have reached it so that they copy the same pictures at once: each finds
// files the others have just made, and all of them start the program.
TEST(RunScript, LaunchersStartedAtOnceAllPrepareAndStart)
{
    TemporaryFolder caller;
    const fs::path& dir = caller.path();
    write_installed_deck(dir / "drawn");
    write_bytes(dir / "deck",
                "#!/bin/sh\n"
                "[ \"$1\" = --sounds ] && exec " + quoted(deck_maker()) + " \"$@\"\n"
                "touch \"$ZQ_BARRIER/$$\"\n"
                "while [ $(ls \"$ZQ_BARRIER\" | wc -l) -lt 3 ]; do sleep 0.01; done\n"
                "cp -r " + quoted(dir / "drawn") + " \"$1\"\n");
    fs::permissions(dir / "deck", fs::perms::owner_all);
    const std::string environment = launcher_environment(dir) + " ZQ_DECK=" + quoted(dir / "deck");
    for (int attempt = 0; attempt < 3; ++attempt) {
        const fs::path workdir = dir / ("w" + std::to_string(attempt));
        const fs::path barrier = dir / ("barrier" + std::to_string(attempt));
        fs::create_directories(barrier);
        const std::string one = environment + " ZQ_BARRIER=" + quoted(barrier) + " " + quoted(launcher) +
                                " --workdir " + quoted(workdir);
        const CommandResult all = run("(" + one + " & " + one + " & " + one +
                                      " & wait %1; a=$?; wait %2; b=$?; wait %3; echo \"exits $a $b $?\")");
        EXPECT_NE(all.output.find("exits 0 0 0"), std::string::npos) << attempt << ": " << all.output;
        EXPECT_EQ(read_bytes(workdir / "started"), "started\nstarted\nstarted\n") << attempt;
        EXPECT_EQ(read_bytes(workdir / "images/40.jpg"), "installed picture 40.jpg") << attempt;
    }
}

// A copy an earlier start left cut short (empty, or a strict beginning of the
// shipped file) is replaced; any other file of the user's is kept.
TEST(RunScript, MendsACopyCutShortAndKeepsEveryOtherFile)
{
    TemporaryFolder caller;
    const fs::path installed = caller.path() / "installed";
    write_installed_deck(installed);
    const fs::path workdir = caller.path() / "w";
    fs::create_directories(workdir / "images");
    const std::string celtic = read_bytes(shipped / "CELTIC.ZKS");
    struct Row {
        const char* name;
        std::string bytes;
        bool mended;
    };
    const Row rows[] = {
        {"images/35.bmp", "", true},
        {"images/17.bmp", "installed pic", true},
        {"CELTIC.ZKS", celtic.substr(0, celtic.size() / 2), true},
        {"images/1.bmp", "my own first card", false},
        {"images/2.bmp", "installed picture 2.bmp and more", false},
        {"images/3.bmp", "installed picture 3.bmX", false},
        {"images/4.BMP", "", false},
        {"images/5.bmp", "installed picture 5.bmp", false},
    };
    for (const Row& row : rows) write_bytes(workdir / row.name, row.bytes);
    // What a launcher killed while it copied left beside the pictures.
    const fs::path stale = workdir / "images/.quorvale-zarkane.999999999.AbC123";
    fs::create_directories(stale);
    write_bytes(stale / "35.bmp", "installed");

    const std::string prepare = launcher_environment(caller.path()) + " ZQ_IMAGES=" + quoted(installed) + " " +
                                quoted(launcher) + " --prepare-only --workdir " + quoted(workdir);
    const CommandResult prepared = run(prepare);
    ASSERT_EQ(prepared.exit_code, 0) << prepared.output;
    for (const Row& row : rows) {
        const fs::path name = row.name;
        const fs::path source = name.parent_path().empty() ? shipped / name : installed / name.filename();
        EXPECT_EQ(read_bytes(workdir / name), row.mended ? read_bytes(source) : row.bytes) << row.name;
    }
    EXPECT_FALSE(fs::exists(workdir / "images/4.bmp"));
    // No temporary copy is left beside the pictures, and none of an earlier start.
    EXPECT_EQ(std::distance(fs::directory_iterator(workdir / "images"), fs::directory_iterator()), 2 * 78 + 2);

    // Copies cut short after a start that found every copy whole are mended
    // too. That start lies a while back, as it does for a user: a file written
    // within the file system's time step of the mark would not look newer.
    const fs::path mark = workdir / ".quorvale-zarkane-checked";
    ASSERT_TRUE(fs::exists(mark));
    fs::last_write_time(mark, fs::last_write_time(mark) - std::chrono::seconds(10));
    write_bytes(workdir / "images/20.bmp", "installed picture 2");
    write_bytes(workdir / "images/21.jpg", "");
    const CommandResult again = run(prepare);
    ASSERT_EQ(again.exit_code, 0) << again.output;
    EXPECT_EQ(read_bytes(workdir / "images/20.bmp"), "installed picture 20.bmp");
    EXPECT_EQ(read_bytes(workdir / "images/21.jpg"), "installed picture 21.jpg");
    EXPECT_EQ(read_bytes(workdir / "images/2.bmp"), "installed picture 2.bmp and more");
}

// Pictures kept in IMAGES/ or Images/: that folder is the images folder.
TEST(RunScript, TakesTheImagesFolderInAnyLetterCase)
{
    for (const char* folder : {"IMAGES", "Images"}) {
        TemporaryFolder workdir;
        fs::create_directories(workdir.path() / folder);
        write_bytes(workdir.path() / folder / "1.bmp", "my own first card");
        const CommandResult prepared = run_script("--prepare-only --workdir " + quoted(workdir.path()));
        ASSERT_EQ(prepared.exit_code, 0) << prepared.output;
        EXPECT_FALSE(fs::exists(workdir.path() / "images")) << folder;
        EXPECT_EQ(read_bytes(workdir.path() / folder / "1.bmp"), "my own first card") << folder;
        EXPECT_EQ(read_bytes(workdir.path() / folder / "78.bmp").substr(0, 2), "BM") << folder;
    }
}

// A deck the user keeps read-only, through a link: what it lacks is reported
// in one line and the program starts.
TEST(RunScript, StartsOnAReadOnlyDeckAndSaysWhatItLacks)
{
    // Root writes into a folder of mode 555 unless it gives up overriding modes.
    std::string as_user;
    if (geteuid() == 0) {
        if (run("setpriv --bounding-set=-dac_override,-dac_read_search true").exit_code != 0)
            GTEST_SKIP() << "running as root without setpriv, a read-only folder cannot be made";
        as_user = "setpriv --bounding-set=-dac_override,-dac_read_search ";
    }
    TemporaryFolder caller;
    const fs::path deck = caller.path() / "deck";
    fs::create_directories(deck);
    for (int card = 1; card <= 78; ++card)
        write_bytes(deck / (std::to_string(card) + ".bmp"), "my card " + std::to_string(card));
    const fs::path workdir = caller.path() / "w";
    fs::create_directories(workdir);
    fs::create_directory_symlink(deck, workdir / "images");
    fs::permissions(deck, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const CommandResult started = run(launcher_environment(caller.path()) + " " + as_user + quoted(launcher) +
                                      " --workdir " + quoted(workdir));
    fs::permissions(deck, fs::perms::owner_all);
    EXPECT_EQ(started.exit_code, 0) << started.output;
    EXPECT_EQ(read_bytes(workdir / "started"), "started\n") << started.output;
    EXPECT_NE(started.output.find((workdir / "images").string() + " is read-only"), std::string::npos)
        << started.output;
    EXPECT_EQ(std::count(started.output.begin(), started.output.end(), '\n'), 1) << started.output;
    EXPECT_FALSE(fs::exists(deck / "1.jpg"));
    EXPECT_TRUE(fs::exists(workdir / "CELTIC.ZKS"));
}

// What the launcher refuses, with its exit code and the words that say why;
// nothing is made in the folder it was called from.
TEST(RunScript, RefusesWhatItCannotPrepareAndSaysWhy)
{
    struct Row {
        const char* arguments;
        const char* environment;
        bool dangling_images;
        int exit_code;
        const char* says;
    };
    // A missing deck maker stops an old launcher before it writes anywhere.
    const Row rows[] = {
        {"--workdir ''", "", false, 2, "--workdir needs a folder"},
        {"--workdir=", "", false, 2, "--workdir needs a folder"},
        {"--workdir", "", false, 2, "--workdir needs a folder"},
        {"--workdir w", "", true, 1, "w/images is a symbolic link to nowhere/at/all, which is not there: make that folder, or remove the link"},
        {"", "env -u HOME -u XDG_DATA_HOME", false, 1, "HOME or XDG_DATA_HOME is needed"},
        {"", "env -u HOME XDG_DATA_HOME=relative", false, 1, "HOME or XDG_DATA_HOME is needed"},
    };
    for (const Row& row : rows) {
        TemporaryFolder caller;
        if (row.dangling_images) {
            fs::create_directories(caller.path() / "w");
            fs::create_symlink("nowhere/at/all", caller.path() / "w/images");
        }
        const CommandResult refused =
            run("cd " + quoted(caller.path()) + " && " + row.environment + " ZQ_SPREADS=" + quoted(shipped) +
                (row.dangling_images ? " ZQ_DECK=" + quoted(deck_maker()) : " ZQ_DECK=/nowhere") + " " +
                quoted(launcher) + " --prepare-only " + row.arguments);
        EXPECT_EQ(refused.exit_code, row.exit_code) << row.arguments << row.environment << ": " << refused.output;
        EXPECT_NE(refused.output.find(row.says), std::string::npos) << refused.output;
        EXPECT_EQ(std::distance(fs::directory_iterator(caller.path()), fs::directory_iterator()),
                  row.dangling_images ? 1 : 0)
            << row.arguments;
    }
}
