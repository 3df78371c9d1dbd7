// Writes that cannot be done: a file-size limit that stops a file growing,
// and files or folders that an unprivileged user may not write. Each check
// runs in a child process; the old bytes must stay whole and the failure
// must be reported.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cards/html_report.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "settings/child_process.h"
#include "settings/settings_file.h"
#include "settings/working_folder.h"
#include "shell/startup.h"
#include "spreads/spread_file.h"

namespace fs = std::filesystem;
using namespace platform;
using platform::testing::Ui;

namespace {
// Drives the program's save code into failure and compares the files byte for byte afterwards. The
// parent process prepares the files, in_child runs the save in a child and hands back a string
// that is empty when all went well, and the parent then reads the files again. Size limits and the
// change of user are made inside the child, so the parent can still restore files and build
// reference copies. What the child changes in the program's globals is likewise lost to the
// parent, which has to load a spread again when it needs one.
const char INI[] = "qvzark.ini";

// Fills the program's global spread with three upright cards, the state that write_spread_file
// saves. All 15 slots get a value, whatever NumCards says, so nothing from an earlier spread
// remains in them. Card 2, for example, gets the rectangle {20, 40, 90, 169}, which is 70 by 129.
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

// These are 25 bytes, so a limit of size plus 2 stops a save at 27, well short of what
// load_a_spread needs for its title and meanings.
const std::string OLD_SPREAD = "\r\ntitle=Old\r\nNumCards=1\r\n";

// Turns a condition into the form in_child hands back: empty when it holds, otherwise the text
// that the test then prints.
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
        // GTEST_SKIP returns from this helper only, not from the test that called it, so each
        // caller has to look at IsSkipped and return by itself.
        if (::geteuid() != 0)
            GTEST_SKIP() << "switching to an unprivileged user needs root";
        // SetUp has already moved into the temporary folder, so "." is that folder. Owning it lets
        // the user create, rename and delete entries there, even where a file in it belongs to
        // root.
        ASSERT_EQ(::chown(".", UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
    }
};

TEST_F(WriteFaults, GrowingASettingsValueBeyondTheSizeLimitKeepsTheFile)
{
    // The folder starts empty, so the bytes read below are those of the settings file that these
    // two calls made.
    GetIniData();
    TerminateIniFile();
    const std::string created = read_bytes(INI);
    // Each value needs more than the two spare bytes. The colour goes from the five digits of
    // 50249 to the eight of 16777215, which is three bytes more.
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
            // Two spare bytes let a rewrite of the same length through and stop the growing ones.
            if (!limit_file_size(static_cast<long>(created.size()) + 2))
                return std::string("no size limit");
            GetIniData();
            // SendToIniFile answers 0 for a write that failed and 1 for one that was done.
            if (SendToIniFile(c.label, c.value) != 0)
                return std::string("a growing write reported success");
            // A second write in the same process shows that the failed one has not left the
            // settings code unable to write. 12345 has as many digits as 50249, so the file keeps
            // its length.
            return check(SendToIniFile("ColourRefRGB=", "12345") == 1, "a write of the same size failed");
        });
        EXPECT_EQ(failure, "") << c.label;
        // The expected file is the created one with only the colour exchanged. This proves both
        // that the growing value left no trace and that the later write arrived.
        EXPECT_EQ(read_bytes(INI), [&] {
            std::string kept = created;
            kept.replace(kept.find("50249"), 5, "12345");
            return kept;
        }()) << c.label;
        // The next case measures its limit from the created file, so that file is put back here,
        // in the parent, where no limit applies.
        write_bytes(INI, created);
    }
}

TEST_F(WriteFaults, SavingASpreadBeyondTheSizeLimitKeepsTheOldFile)
{
    write_bytes("Old.ZKS", OLD_SPREAD);
    const std::string failure = in_child([] {
        // The limit is set before the save and lasts until the child ends, so it covers whatever
        // file the save writes, a temporary one included.
        if (!limit_file_size(static_cast<long>(OLD_SPREAD.size()) + 2))
            return std::string("no size limit");
        load_a_spread();
        return check(!write_spread_file("Old.ZKS"), "the save reported success");
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(read_bytes("Old.ZKS"), OLD_SPREAD);
    // The old file must be the only entry: a half-written temporary file left beside it would fail
    // here.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename(), "Old.ZKS");
}

TEST_F(WriteFaults, ReadOnlySettingsFileOfAnotherUserIsReadAndKept)
{
    as_unprivileged_user_in_own_folder();
    // The helper's skip does not end this test, and without root the steps below could not work.
    if (IsSkipped())
        return;
    std::string settings = fixture("settings_colour_255.ini");
    // Both strings have 12 characters. With sounds off and colour 255, the file differs in two
    // values from what the program uses when it cannot read a file, so the check in the child can
    // tell the two apart.
    settings.replace(settings.find("PlaySounds=1"), 12, "PlaySounds=0");
    // Readable by everyone, written by root only; then readable by root only.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read}) {
        // The file belongs to root, so with owner_read alone the unprivileged user cannot even
        // read it.
        const bool readable = mode != fs::perms::owner_read;
        write_bytes(INI, settings);
        fs::permissions(INI, mode);
        const std::string failure = in_child([&] {
            // This has to come before the settings are loaded, because root is not held back by
            // the permission bits.
            if (!become_unprivileged())
                return std::string("cannot become the unprivileged user");
            GetIniData();
            // A readable file must give its own 255 and 0. An unreadable one must leave the
            // defaults, 50249 and 1.
            if (ColourRefRGB != (readable ? 255u : 50249u) || PlaySounds != (readable ? 0 : 1))
                return "loaded colour " + std::to_string(ColourRefRGB) + ", sounds " + std::to_string(PlaySounds);
            return check(SendToIniFile("ColourRefRGB=", "1") == 0, "a write to the file reported success");
        });
        EXPECT_EQ(failure, "") << readable;
        EXPECT_EQ(read_bytes(INI), settings) << readable;
        struct stat info {};
        ASSERT_EQ(::stat(INI, &info), 0);
        // The user owns the folder and could put a new file in place of this one. The owner still
        // being root shows that this was not done, which equal bytes alone would not.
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
    // Only the file changes hands. The folder stays with root, so the user can write into the file
    // but cannot create a temporary file beside it or rename one over it.
    ASSERT_EQ(::chown("shared/Old.ZKS", UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
    // The mode is set outright, so it does not depend on the umask of whoever runs the tests.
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
        // Without the size limit, the same save has to succeed by writing into the existing file.
        if (!become_unprivileged())
            return std::string("cannot become the unprivileged user");
        load_a_spread();
        return check(write_spread_file("shared/Old.ZKS"), "the save failed");
    });
    EXPECT_EQ(failure, "");
    // The child's spread ended with the child, so the parent loads it again and saves it under
    // another name as the reference for the comparison.
    load_a_spread();
    ASSERT_TRUE(write_spread_file("expected.ZKS"));
    EXPECT_EQ(read_bytes("shared/Old.ZKS"), read_bytes("expected.ZKS"));
}

// The program's own saves, each run in a child on the headless display with
// its message boxes answered: the report, a new spread whose name was taken
// meanwhile, and the setup dialog's OK. A save goes through to the file it
// names and to nothing else; one that cannot be done leaves every file whole.
namespace {
// These texts have the form that answer_boxes notes, caption, colon, text and a line end, and are
// compared whole, so each letter and blank must match what the program shows.
const char REPORT_CREATED[] =
    "Tarot.htm created...: The file 'Tarot.htm' has been created, and contains infomation about this reading\n";
const char NAME_TAKEN[] = "Save..: A file called 'SAME.ZKS' has been saved since you named your spread.  Do you wish "
                          "to replace it with the new spread?\n";
const char SAVED[] = "Done...: Data writen to file.\n";
const std::string OTHER_SPREAD = "\r\ntitle=Another copy's spread\r\nNumCards=2\r\n";

// fs::status follows symbolic links, so for a link this gives the mode of its target.
fs::perms mode_of(const char* path) { return fs::status(path).permissions() & fs::perms::mask; }

// The names in the working folder, in order, each followed by a blank.
std::string folder_listing()
{
    // A directory is listed in no fixed order. The set sorts the names, so one string can be
    // compared, and an empty folder gives an empty one.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    std::string listing;
    for (const std::string& name : names)
        listing += name + " ";
    return listing;
}
}  // namespace

class ProgramWriteFaults : public ::testing::Test {
protected:
    // Answers the next message boxes with the buttons given, noting each as "caption: text".
    void answer_boxes(std::vector<int> buttons)
    {
        // One step is queued for each button, so this must be called before the code that opens
        // the boxes, which waits there for an answer. The order of the buttons is the order of the
        // boxes.
        for (const int button : buttons)
            m_world.then(
                [this, button](Ui& ui) {
                    const HWND box = ui.active();
                    m_boxes += ui.caption(box) + ": " + ui.message_text(box) + "\n";
                    ui.click_control(box, button);
                },
                "a message box");
    }
    // A one-card reading from the report fixture, ready for HTMLise.
    static void lay_out_a_reading()
    {
        write_bytes("READING.ZKS", fixture("report_one_card.zks"));
        std::strcpy(SpreadFilename, "READING.ZKS");
        std::strcpy(CardDir, "images\\");
        get_spread_data(SpreadFilename);
        // The card is fixed instead of shuffled, so the page can be compared with the stored one
        // byte for byte.
        ran_cards_used[0] = 12;
    }
    std::string report(long size_limit = 0)
    {
        // The fixture is written and loaded before the limit is set, so the limit bears on the
        // report alone. A limit of 0 means none.
        lay_out_a_reading();
        if (size_limit && !limit_file_size(size_limit))
            return "no size limit";
        // One OK serves both outcomes, since success and failure each show a single box.
        answer_boxes({IDOK});
        html_module(ran_cards_used, ran_upsidedown);
        return m_boxes;
    }
    std::string save_new_spread(std::vector<int> answers, bool expect_written, long size_limit = 0)
    {
        if (size_limit && !limit_file_size(size_limit))
            return "no size limit";
        load_a_spread();
        std::strcpy(SpreadFilename, "SAME.ZKS");
        answer_boxes(std::move(answers));
        // The return value is checked apart from the boxes, so a save that shows the right text
        // but reports the wrong result still fails the case.
        if (write_new_data_to_file() != expect_written)
            return "the save said " + std::string(expect_written ? "nothing was written" : "it was written");
        return m_boxes;
    }

    // Setup with Edit help switched off (a change of the same size), then OK,
    // whose failure box is answered, and Cancel.
    std::string setup_ok_that_fails()
    {
        m_world.then([](Ui& ui) { ui.click_control(ui.find_dialog(SETUP_DIALOG), 102); });
        m_world.then([](Ui& ui) { ui.click_control(ui.find_dialog(SETUP_DIALOG), IDOK); });
        // The failed OK leaves the setup dialog open behind its message box. Once the box is
        // answered, Cancel is what closes the dialog and lets WinMain return.
        answer_boxes({IDOK});
        m_world.then([](Ui& ui) { ui.click_control(ui.find_dialog(SETUP_DIALOG), IDCANCEL); });
        WinMain(make_instance(zarkane_resources()), nullptr, "ZarkaneSetup", 1);
        return m_boxes;
    }

    ProgramWorld m_world;
    // Filled in the child only. The parent's copy stays empty, so each case starts without the
    // boxes of the one before.
    std::string m_boxes;
};

TEST_F(ProgramWriteFaults, SavesReachOnlyTheirFileAndKeepEverythingOnFailure)
{
    // The reference copy of the spread is made once in the parent, without a limit, and kept in
    // memory only.
    load_a_spread();
    ASSERT_TRUE(write_spread_file("expected.ZKS"));
    const std::string spread = read_bytes("expected.ZKS");
    fs::remove("expected.ZKS");
    const std::string report_page = fixture("report_one_card.htm");
    const std::string settings = fixture("settings_as_created.ini");

    // prepare and verify run in the parent and in_child in the child, so verify can judge only by
    // what reached the disk.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<std::string()> in_child;  // the boxes seen, or what went wrong
        std::string boxes;
        std::function<void()> verify;
    };
    const Case cases[] = {
        {"a TAROT.HTM.new linked to a read-only file of the user's is not touched",
         [] {
             write_bytes("mine.txt", "my own words");
             fs::permissions("mine.txt", fs::perms::owner_read);
             // A save that opened TAROT.HTM.new as its temporary file would follow this link into
             // mine.txt.
             fs::create_symlink("mine.txt", "TAROT.HTM.new");
         },
         [this] { return report(); }, REPORT_CREATED,
         [&] {
             EXPECT_EQ(read_bytes("mine.txt"), "my own words");
             EXPECT_EQ(mode_of("mine.txt"), fs::perms::owner_read);
             // The text would show a write through the link, the mode a change of permissions, and
             // this line a link that was replaced or removed.
             EXPECT_TRUE(fs::is_symlink("TAROT.HTM.new"));
             EXPECT_EQ(read_bytes("TAROT.HTM"), report_page);
         }},
        {"a TAROT.HTM linked into another folder stays a link, its target gets the page and keeps its mode",
         [] {
             fs::create_directory("web");
             write_bytes("web/reading.htm", "the last reading");
             fs::permissions("web/reading.htm", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
             fs::create_symlink("web/reading.htm", "TAROT.HTM");
         },
         [this] { return report(); }, REPORT_CREATED,
         [&] {
             // Renaming a finished file over TAROT.HTM would turn the link into a plain file and
             // leave the old page in web.
             EXPECT_TRUE(fs::is_symlink("TAROT.HTM"));
             EXPECT_EQ(read_bytes("web/reading.htm"), report_page);
             EXPECT_EQ(mode_of("web/reading.htm"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         }},
        {"a report that cannot be written keeps the last one whole",
         [] { write_bytes("TAROT.HTM", "the last reading"); },
         [this] { return report(200); }, ": unable to comply!\n",
         [] {
             EXPECT_EQ(read_bytes("TAROT.HTM"), "the last reading");
             // READING.ZKS comes from lay_out_a_reading. Beyond it and the old report nothing may
             // remain, such as a page cut off at 200 bytes.
             EXPECT_EQ(folder_listing(), "READING.ZKS TAROT.HTM ");
         }},
        {"a new spread's name taken meanwhile: No keeps the other file",
         [] { write_bytes("SAME.ZKS", OTHER_SPREAD); },
         [this] { return save_new_spread({IDNO}, false); }, NAME_TAKEN,
         [] { EXPECT_EQ(read_bytes("SAME.ZKS"), OTHER_SPREAD); }},
        {"a new spread's name taken meanwhile: Yes replaces the other file",
         [] { write_bytes("SAME.ZKS", OTHER_SPREAD); },
         [this] { return save_new_spread({IDYES, IDOK}, true); },
         std::string(NAME_TAKEN) + SAVED, [&] { EXPECT_EQ(read_bytes("SAME.ZKS"), spread); }},
        {"a new spread under a free name is made without a question", [] {},
         [this] { return save_new_spread({IDOK}, true); }, SAVED,
         [&] { EXPECT_EQ(read_bytes("SAME.ZKS"), spread); }},
        {"a new spread that cannot be written leaves no file behind", [] {},
         [this] { return save_new_spread({IDOK}, false, 100); }, "SAME.ZKS: Error opening file\n",
         [] { EXPECT_EQ(folder_listing(), ""); }},
        {"setup OK that cannot write keeps every setting, the ones before the failing one too",
         [&] { write_bytes(INI, settings); },
         [&] {
             // The Edit help change keeps the file's length and fits under this limit, so the
             // failure comes at a later setting, when the first one could already have been
             // written.
             if (!limit_file_size(static_cast<long>(settings.size()) + 2))
                 return std::string("no size limit");
             // The start banner's new line cannot be added after Edit help's change.
             return setup_ok_that_fails();
         },
         "qvzark.ini: Error writing file\n", [&] { EXPECT_EQ(read_bytes(INI), settings); }},
        {"setup OK with a qvzark.ini its user keeps read-only leaves it as it is and says so",
         [&] {
             write_bytes(INI, settings);
             fs::permissions(INI, fs::perms::owner_read | fs::perms::group_read);
         },
         [&] {
             // The child does not change its user here. If the tests run as root, the permission
             // bits alone would not stop the write, so the outcome rests on the program respecting
             // the read-only mode.
             return setup_ok_that_fails();
         },
         "qvzark.ini: Error writing file\n",
         [&] {
             EXPECT_EQ(read_bytes(INI), settings);
             EXPECT_EQ(mode_of(INI), fs::perms::owner_read | fs::perms::group_read);
         }},
    };
    for (const Case& c : cases) {
        // Clears whatever the last case left, so the cases do not depend on their order. It
        // empties the current directory, which therefore has to be a throwaway one. A symbolic
        // link is removed itself, not its target.
        for (const auto& entry : fs::directory_iterator("."))
            fs::remove_all(entry.path());
        c.prepare();
        // The child answers with an empty string when the boxes match and otherwise with the boxes
        // it saw, so a failure prints them.
        EXPECT_EQ(in_child([&] {
                      const std::string seen = c.in_child();
                      return seen == c.boxes ? std::string() : "boxes: " + seen;
                  }),
                  "")
            << c.what;
        c.verify();
    }
}
