/*
 * Checks how spread files are saved and read by way of the global spread variables. A test fills
 * the variables or writes a file's bytes, calls the code under test, then compares bytes,
 * variables and noted message boxes. Between a save and a read, forget_variables puts in values
 * that no file here holds, so that a leftover cannot pass for a value read. Boxes are modal, so
 * their answers must be queued with answer_boxes before the call that shows them.
 */
#include "spreads/spread_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "program_world.h"
#include "settings/working_folder.h"

namespace fs = std::filesystem;
using platform::testing::Ui;

namespace {
// The spread that the fixture spread_known_variables.zks holds.
void load_known_variables()
{
    std::strcpy(title, "Past, Present & Future");
    NumCards = 3;
    // Position 14 is filled although NumCards is 3: a save must write all 15 positions, not just
    // the counted ones.
    const int x[15] = {10, -35, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    const int y[15] = {20, 150, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6};
    for (int i = 0; i < 15; i++) {
        CardRect[i] = {x[i], y[i], x[i] + 70, y[i] + 129};
        horizontal[i] = i == 0 || i == 2 ? 0 : 1;
        pm[i][0] = '\0';
    }
    std::strcpy(pm[0], "Past");
    // In pm a line break is CR LF; get_card_pm later gives it back as LF alone.
    std::strcpy(pm[2], "What is\r\nto come");
    std::strcpy(pm[14], "Left over");
}

// The values differ from the fixture's and from zero, so a test can tell a field read as zero from
// one left alone. The meanings in pm are not reset here.
void forget_variables()
{
    std::strcpy(title, "old");
    version = 5;
    NumCards = 9;
    for (int i = 0; i < 15; i++) {
        CardRect[i] = {99, 98, 97, 96};
        horizontal[i] = 7;
    }
}
}  // namespace

// Each test runs headless in a fresh working folder; the message boxes that
// it expects are answered with OK and noted as "caption: text".
class SpreadFile : public ::testing::Test {
protected:
    // Queues one step for each expected box. The steps run only once a later call shows its boxes,
    // and m_boxes then holds them in the order shown.
    void answer_boxes(int count)
    {
        for (int i = 0; i < count; i++) {
            m_harness.then(
                [this](Ui& ui) {
                    const platform::HWND box = ui.active();
                    // The text of a message box is its static control with id -1. It is noted
                    // before the click, which closes the box.
                    m_boxes.push_back(ui.caption(box) + ": " + ui.text(box, -1));
                    ui.click_control(box, platform::IDOK);
                },
                "a message box");
        }
    }

    ProgramWorld m_harness;
    std::vector<std::string> m_boxes;
};

TEST_F(SpreadFile, WritesTheExactText)
{
    load_known_variables();
    // The fixture reads back as version 2030, so the writer must put its own number in the file
    // and ignore this 1999.
    version = 1999;
    std::strcpy(SpreadFilename, "Known.ZKS");
    answer_boxes(1);
    EXPECT_TRUE(write_data_to_file());
    EXPECT_EQ(read_bytes("Known.ZKS"), fixture("spread_known_variables.zks"));
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Done...: Data writen to file."});
}

TEST_F(SpreadFile, AFileKeptReadOnlyStaysAsItIsAndTheFailureIsSaid)
{
    write_bytes("Old.ZKS", "\r\ntitle=Old\r\nNumCards=1\r\n");
    // Without the owner's write bit the file cannot be opened for writing, but a rename over it
    // would still work, since that needs only the folder's permission. The content and mode checks
    // below rule out such a replacement.
    fs::permissions("Old.ZKS", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    load_known_variables();
    std::strcpy(SpreadFilename, "Old.ZKS");
    answer_boxes(1);
    EXPECT_FALSE(write_data_to_file());
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Old.ZKS: Error opening file"});
    EXPECT_EQ(read_bytes("Old.ZKS"), "\r\ntitle=Old\r\nNumCards=1\r\n");
    EXPECT_EQ(fs::status("Old.ZKS").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(SpreadFile, FailedWriteIsReported)
{
    load_known_variables();
    // The folder does not exist. The save must fail and must not make the folder on the way.
    std::strcpy(SpreadFilename, "missing/New.ZKS");
    answer_boxes(1);
    EXPECT_FALSE(write_data_to_file());
    EXPECT_FALSE(fs::exists("missing"));
    EXPECT_EQ(m_boxes, std::vector<std::string>{"missing/New.ZKS: Error opening file"});
}

// Saving replaces the file's content and nothing else: links, modes and
// the user's other files stay as they were, and no file of ours is left.
TEST_F(SpreadFile, SavingKeepsLinksModesAndOtherFiles)
{
    const std::string old_text = "\r\ntitle=Old\r\nNumCards=1\r\n";
    const std::string saved = fixture("spread_known_variables.zks");
    load_known_variables();
    fs::create_directory("real");
    write_bytes("real/Target.ZKS", old_text);
    // A save that renamed a new file over Link.ZKS would destroy the link and leave the target
    // old; the write has to go through it.
    fs::create_symlink("real/Target.ZKS", "Link.ZKS");
    write_bytes("Shared.ZKS", old_text);
    // Both names share one file, so the new text must show under the other name and the link count
    // must stay 2.
    fs::create_hard_link("Shared.ZKS", "real/Other.ZKS");
    // This is a likely name for a temporary copy of Mine.ZKS; a save that used it would overwrite
    // the user's file.
    write_bytes("Mine.ZKS.tmp", "the user's own");
    // With 251 letters and 4 for the extension there is no room for a suffix, so a save by way of
    // a longer temporary name would fail here.
    const std::string long_name = std::string(251, 'n') + ".ZKS";  // 255 bytes, the longest name

    // No box is queued in this test: write_spread_file saves without a message, while
    // write_data_to_file reports the outcome.
    EXPECT_TRUE(write_spread_file("Link.ZKS"));
    EXPECT_TRUE(fs::is_symlink("Link.ZKS"));
    EXPECT_EQ(read_bytes("real/Target.ZKS"), saved);

    EXPECT_TRUE(write_spread_file("Shared.ZKS"));
    EXPECT_EQ(read_bytes("real/Other.ZKS"), saved);
    EXPECT_EQ(fs::hard_link_count("Shared.ZKS"), 2u);

    EXPECT_TRUE(write_spread_file("Mine.ZKS"));
    EXPECT_EQ(read_bytes("Mine.ZKS.tmp"), "the user's own");

    EXPECT_TRUE(write_spread_file(long_name.c_str()));
    EXPECT_EQ(read_bytes(long_name), saved);

    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    // The modes are 0600, 0660 and 0604. A file made anew under the common umask 022 would get
    // 0644 and match none of them.
    for (const fs::perms mode : {rw, rw | fs::perms::group_read | fs::perms::group_write, rw | fs::perms::others_read}) {
        write_bytes("Mode.ZKS", old_text);
        fs::permissions("Mode.ZKS", mode);
        EXPECT_TRUE(write_spread_file("Mode.ZKS"));
        EXPECT_EQ(fs::status("Mode.ZKS").permissions(), mode);
    }

    // A name with a leading dot would be a hidden temporary file left behind in the working
    // folder.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(SpreadFile, ReadsBackWhatWasWritten)
{
    write_bytes("Known.ZKS", fixture("spread_known_variables.zks"));
    forget_variables();
    EXPECT_TRUE(get_spread_data("Known.ZKS"));
    EXPECT_EQ(version, 2030);
    EXPECT_STREQ(title, "Past, Present & Future");
    EXPECT_EQ(NumCards, 3);
    const int x[15] = {10, -35, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(CardRect[i].left, x[i]) << i;
        EXPECT_EQ(horizontal[i], i == 0 || i == 2 ? 0 : 1) << i;
        EXPECT_EQ(CardRect[i].right, 97) << i;  // right and bottom are the picture's, not the file's
    }
    EXPECT_EQ(CardRect[1].top, 150);

    // get_card_pm takes no file name: it opens the file named in SpreadFilename, so this must be
    // set first. Index 15, one past the last position, gives an empty text.
    std::strcpy(SpreadFilename, "Known.ZKS");
    EXPECT_STREQ(get_card_pm(0), "Past");
    EXPECT_STREQ(get_card_pm(1), "");
    EXPECT_STREQ(get_card_pm(2), "What is\nto come");
    EXPECT_STREQ(get_card_pm(14), "Left over");
    EXPECT_STREQ(get_card_pm(15), "");

    forget_variables();
    EXPECT_STREQ(get_spread_name("Known.ZKS"), "Past, Present & Future");
    // Asking for a name loads the rest of the spread too: NumCards goes from 9 back to 3, so the
    // call replaces whatever spread was loaded.
    EXPECT_EQ(NumCards, 3);
}

TEST_F(SpreadFile, MissingFieldsReadAsZeroAndEmpty)
{
    // The only field has no line break before or after it, so it must be found at the very start
    // and end of the file.
    write_bytes("Three.ZKS", "NumCards=3");
    forget_variables();
    EXPECT_TRUE(get_spread_data("Three.ZKS"));
    EXPECT_EQ(NumCards, 3);
    EXPECT_EQ(version, 0);
    EXPECT_STREQ(title, "");
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(CardRect[i].left, 0);
        EXPECT_EQ(CardRect[i].top, 0);
        EXPECT_EQ(horizontal[i], 0);
    }
    std::strcpy(SpreadFilename, "Three.ZKS");
    EXPECT_STREQ(get_card_pm(0), "");
}

TEST_F(SpreadFile, HandMadeValuesAreCutAndFirstOccurrenceWins)
{
    const std::string long_title(80, 't');
    const std::string long_meaning(700, 'm');
    // A meaning ends at its first star, so "Star*lost*" gives "Star". Of the two NumCards lines
    // the first counts, giving 2.
    write_bytes("Hand.ZKS", "title=" + long_title + "\r\ncardmeaning0=" + long_meaning + "*\r\ncardmeaning1=Star*lost*\r\n" +
                                "NumCards=2\r\nNumCards=12\r\n");
    EXPECT_TRUE(get_spread_data("Hand.ZKS"));
    // The title keeps 51 of its 80 characters, and below the meaning keeps 499 of its 700.
    EXPECT_EQ(std::string(title), long_title.substr(0, 51));
    EXPECT_EQ(NumCards, 2);
    std::strcpy(SpreadFilename, "Hand.ZKS");
    EXPECT_EQ(std::string(get_card_pm(0)), long_meaning.substr(0, 499));
    EXPECT_STREQ(get_card_pm(1), "Star");
}

TEST_F(SpreadFile, LabelsInsideTheTitleOrAMeaningAreNotFields)
{
    struct Case {
        const char* title;
        const char* meaning0;  // may hold line breaks, typed as CR LF
    };
    // A plain search for a label would find these texts first. The last case puts "cardmeaning1="
    // at the start of a line, so looking only at line starts is not enough: a meaning has to be
    // passed over as a whole, up to its star.
    const Case cases[] = {
        {"Odd NumCards=9", ""},
        {"title=card0x=400 version=2040", "card1y=300"},
        {"Plain", "a line\r\nNumCards=9\r\ncard0x=400\r\nhorizontal0=1"},
        {"Plain", "\r\ncardmeaning1=not the second meaning\r\nversion=2040"},
    };
    for (const Case& c : cases) {
        load_known_variables();
        std::strcpy(title, c.title);
        std::strcpy(pm[0], c.meaning0);
        std::strcpy(SpreadFilename, "Odd.ZKS");
        ASSERT_TRUE(write_spread_file(SpreadFilename)) << c.title;
        forget_variables();
        EXPECT_TRUE(get_spread_data(SpreadFilename));
        EXPECT_STREQ(title, c.title);
        EXPECT_EQ(version, 2030) << c.title;
        EXPECT_EQ(NumCards, 3) << c.title;
        EXPECT_EQ(CardRect[0].left, 10) << c.title;
        EXPECT_EQ(CardRect[1].top, 150) << c.title;
        EXPECT_EQ(horizontal[0], 0) << c.title;
        std::string meaning = c.meaning0;
        // Drops each CR, as get_card_pm does: "a line\r\nNumCards=9" is expected back as "a
        // line\nNumCards=9".
        for (std::size_t cr; (cr = meaning.find('\r')) != std::string::npos;) meaning.erase(cr, 1);
        EXPECT_EQ(get_card_pm(0), meaning) << c.title;
        // The second meaning was saved empty, so text here would mean that the label inside the
        // first meaning was taken for the field.
        EXPECT_STREQ(get_card_pm(1), "") << c.title;
        EXPECT_STREQ(get_card_pm(2), "What is\nto come") << c.title;
    }
}

TEST_F(SpreadFile, UnreadableFileChangesNothing)
{
    forget_variables();
    // One box for each of the three calls below, as each opens the file for itself.
    answer_boxes(3);
    EXPECT_FALSE(get_spread_data("Nowhere.ZKS"));
    EXPECT_STREQ(title, "old");
    EXPECT_EQ(NumCards, 9);
    // On failure get_spread_name still returns the title variable, here the old one, while
    // get_card_pm returns an empty text.
    EXPECT_STREQ(get_spread_name("Nowhere.ZKS"), "old");
    std::strcpy(SpreadFilename, "Nowhere.ZKS");
    EXPECT_STREQ(get_card_pm(0), "");
    EXPECT_EQ(m_boxes, std::vector<std::string>(3, "Nowhere.ZKS: Error opening file"));
}

// Counts below 0 give 0 and counts above 15 give 15, so a loop up to position_count stays inside
// the 15-element arrays whatever number a file holds.
TEST(PositionCount, HoldsNumCardsToTheArrays)
{
    const struct {
        int num_cards;
        int count;
    } cases[] = {{-4, 0}, {0, 0}, {1, 1}, {15, 15}, {16, 15}, {2147483647, 15}};
    for (const auto& c : cases) {
        NumCards = c.num_cards;
        EXPECT_EQ(position_count(), c.count) << c.num_cards;
    }
}
