// The journal of readings: readings and cards of the day kept as files, the
// switch that stops it, a folder that cannot take it, and the journal dialog's
// notes (one that cannot be written included), Lay Out, Delete and Open Page,
// with an unreadable file left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cards/card_pictures.h"
#include "cards/shuffle.h"
#include "journal/journal_dialog.h"
#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "platform/api.h"
#include "platform/gdi/surface.h"
#include "program_world.h"
#include "reference_pictures.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "shell/scenario_support.h"
#include "settings/settings_file.h"
#include "shell/main_window.h"
#include "shell/startup.h"

using namespace platform;
using platform::testing::Ui;
using namespace shell_test;
namespace fs = std::filesystem;

namespace {

// A meaning runs on over line breaks until its star, so the first one is "Where you stand" and
// "now" on two lines. The angle brackets in the title are there for the page to escape.
const std::string TwoSpread =
    "version=2030\ntitle=Two <Paths>\ncardmeaning0=Where you stand\nnow*\ncardmeaning1=What lies ahead*\n"
    "card0x=100\ncard0y=100\nhorizontal0=0\ncard1x=300\ncard1y=100\nhorizontal1=1\nNumCards=2\n";

// A folder that was never made gives an empty list. The sort is needed because a directory is
// walked in no set order; as names start with the date, it puts the oldest reading first.
std::vector<std::string> journal_files()
{
    std::vector<std::string> names;
    if (!fs::is_directory("journal")) return names;
    for (const auto& entry : fs::directory_iterator("journal"))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A failed read is noted but does not end the test, since the ASSERT macros cannot be used in a
// function that returns a value. The caller then gets the reading as the failed read left it.
KeptReading kept(const std::string& name)
{
    KeptReading reading;
    EXPECT_TRUE(read_kept_reading(name, reading)) << name;
    return reading;
}

HWND journal_dialog(Ui& ui) { return ui.find_dialog(JOURNAL_DIALOG); }
// Finding the dialog is not enough: hWnd_sim_dialog must name it too. The null check comes first
// because two null handles would compare equal while no dialog is open.
bool journal_waiting(Ui& ui) { return journal_dialog(ui) != nullptr && hWnd_sim_dialog == journal_dialog(ui); }

// LB_SETCURSEL moves the selection without notifying the parent, so the LBN_SELCHANGE that a
// user's click would cause is sent by hand. Without it the dialog would not learn that another
// line was chosen.
void choose_line(HWND dialog, int line)
{
    SendDlgItemMessageA(dialog, JournalList, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(JournalList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, JournalList)));
}

// Has to be called from a step, while the dialog is open. LB_GETTEXT takes no buffer size, so a
// line must stay below 300 characters.
std::vector<std::string> list_lines(Ui& ui)
{
    std::vector<std::string> lines;
    const HWND list = GetDlgItem(journal_dialog(ui), JournalList);
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[300] = "";
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        lines.emplace_back(text);
    }
    return lines;
}

// Sets up the program's folder and queues what the user does. A test lines up its choices, steps
// and answers first, and run() then carries them out in that order. Variables that a step captures
// by reference therefore hold their values only once run() has returned, and the checks on them
// come after it.
class Journal : public ProgramScenario {
protected:
    Journal()
    {
        write_deck("images", 70, 129);
        std::ofstream("TWO.ZKS", std::ios::binary) << TwoSpread;
    }

    // Spread > Run of the only spread, through its shuffle.
    void run_reading()
    {
        // The choice and the two waits are queued together; the shuffle's wait comes after the
        // picker's because that dialog opens once the picker is closed with OK.
        choose(CMD_RUN);
        h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
               [](Ui& ui) {
                   const HWND picker = ui.find_dialog(SPREAD_PICKER_DIALOG);
                   SendDlgItemMessageA(picker, 104, LB_SETCURSEL, 0, 0);
                   ui.click_control(picker, IDOK);
               },
               "the spread picker");
        h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); },
               "the shuffle");
    }

    // A reading kept in the journal's own file, as the program writes it.
    static void write_kept(const std::string& name, std::int64_t moment, const std::string& readingTitle, int card)
    {
        KeptReading reading;
        reading.moment = moment;
        reading.title = readingTitle;
        reading.spread_file = "TWO.ZKS";
        reading.count = 1;
        // The values are card, reversed, sideways, x, y and meaning, so this card lies reversed
        // and not sideways.
        reading.positions[0] = KeptPosition{card, 1, 0, 100, 100, "Where you stand"};
        fs::create_directory("journal");
        std::ofstream(journal_path(name), std::ios::binary) << compose_kept_reading(reading);
    }

    void open_journal_dialog() { choose(CMD_JOURNAL); }

    // Queues one step for a moment when the dialog is the one waiting. A step that opens a box
    // must be its last action; the answer to the box is queued next, and then a further in_journal
    // for what follows.
    void in_journal(std::function<void(Ui&)> step, std::string what = "the journal dialog")
    {
        h.when(journal_waiting, std::move(step), std::move(what));
    }
};

}  // namespace

TEST_F(Journal, KeepsAReadingAsWrittenInTheFixtureAndTheCardOfTheDay)
{
    int cards[2] = {};
    int reversed[2] = {};
    run_reading();
    // The draw is copied while the reading is on show, to be compared with the file once the run
    // is over.
    next([&](Ui&) {
        for (int i = 0; i < 2; ++i) {
            cards[i] = ran_cards_used[i];
            reversed[i] = ran_upsidedown[i];
        }
    });
    EXPECT_EQ(run(), 1);

    const std::vector<std::string> names = journal_files();
    ASSERT_EQ(names.size(), 1u);
    const KeptReading reading = kept(names[0]);
    EXPECT_FALSE(reading.card_of_the_day);
    EXPECT_EQ(reading.title, "Two <Paths>");
    EXPECT_EQ(reading.spread_file, "TWO.ZKS");
    // Stops the test on a wrong count, so the loop below compares only positions that were read.
    ASSERT_EQ(reading.count, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reading.positions[i].card, cards[i]);
        EXPECT_EQ(reading.positions[i].reversed, reversed[i]);
    }
    // The star is gone and the line break inside the meaning is kept.
    EXPECT_EQ(reading.positions[0].meaning, "Where you stand\nnow");
    EXPECT_EQ(reading.positions[1].sideways, 1);
    EXPECT_EQ(names[0], moment_stem(reading.moment) + ".txt");
    // The moment and the drawn cards are part of these bytes, so the comparison depends on a clock
    // and a shuffle that repeat from run to run. A change to the file format shows up here.
    EXPECT_EQ(file_bytes("journal/" + names[0]), file_bytes(ZQ_FIXTURES "/journal_reading.txt"));
    const std::string page = file_bytes("journal/index.htm");
    EXPECT_NE(page.find("<h2>Two &lt;Paths&gt;</h2>"), std::string::npos);
    // The page lies inside the journal folder, so its pictures are reached one level up.
    EXPECT_NE(page.find("src=\"../" + std::string(CardDir) + std::to_string(cards[0]) + ".jpg\""), std::string::npos);

    // The card of the day, in a run of its own a second later.
    h.ui().advance(1000);
    h.when([](Ui& ui) { return ui.find_dialog(ONE_CARD_DIALOG) != nullptr && FirstRun == 0; },
           [](Ui& ui) { ui.click_control(ui.find_dialog(ONE_CARD_DIALOG), 12); }, "the card of the day");
    // The step above has to be queued before this call, which returns only when the run has ended.
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "1_card_draw", 1), 0);
    const std::vector<std::string> after = journal_files();
    ASSERT_EQ(after.size(), 2u);
    const KeptReading day = kept(after[1]);
    EXPECT_TRUE(day.card_of_the_day);
    EXPECT_EQ(day.title, "Card of the Day");
    ASSERT_EQ(day.count, 1);
    // The program's variables still hold the drawn card after WinMain has returned.
    EXPECT_EQ(day.positions[0].card, CardNumber[0]);
    EXPECT_EQ(day.positions[0].reversed, usd[0]);
}

TEST_F(Journal, KeepJournalZeroKeepsNothing)
{
    // The setting is added behind the whole of the settings fixture, so the rest of the file is as
    // the program creates it.
    std::ofstream("qvzark.ini", std::ios::binary)
        << file_bytes(ZQ_FIXTURES "/settings_as_created.ini") << "KeepJournal=0\r\n";
    run_reading();
    EXPECT_EQ(run(), 1);
    // Not even an empty folder is made.
    EXPECT_FALSE(fs::exists("journal"));
}

TEST_F(Journal, AFolderThatCannotBeMadeIsNamedOnceARun)
{
    // A plain file under the folder's name makes creating the folder fail.
    std::ofstream("journal") << "a file where the folder would be";
    std::string text;
    run_reading();
    // Only one answer is queued for the two readings: the box comes after the first, and the
    // second has to go by without one.
    answer_box("Journal..", IDOK, &text);
    run_reading();
    EXPECT_EQ(run(), 1);
    EXPECT_NE(text.find("/journal"), std::string::npos) << text;
    EXPECT_EQ(file_bytes("journal"), "a file where the folder would be");
}

// The two notes are written on different occasions: the first when another line is chosen, the
// second when the dialog closes.
TEST_F(Journal, NotesAreKeptAcrossALineChangeAndAClose)
{
    write_kept("20261217-153000.txt", 1797521400, "Older", 5);
    write_kept("20261218-090000.txt", 1797584400, "Newer", 6);
    std::vector<std::string> lines;
    open_journal_dialog();
    in_journal([&](Ui& ui) {
        lines = list_lines(ui);
        // No line is chosen before typing. The list runs from new to old and its first line is
        // already selected, so this text goes to the newer file.
        type_into(ui, journal_dialog(ui), JournalNotes, "first <script>");
        choose_line(journal_dialog(ui), 1);
        type_into(ui, journal_dialog(ui), JournalNotes, "second");
        ui.click_control(journal_dialog(ui), IDCANCEL);
    });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"18 Dec 2026 09:00  Newer", "17 Dec 2026 15:30  Older"}));
    EXPECT_EQ(kept("20261218-090000.txt").notes, "first <script>");
    EXPECT_EQ(kept("20261217-153000.txt").notes, "second");
    EXPECT_NE(file_bytes("journal/index.htm").find("first &lt;script&gt;"), std::string::npos);
}

TEST_F(Journal, ANoteThatCannotBeWrittenIsToldOnceAndTheFileStaysWhole)
{
    write_kept("20261217-153000.txt", 1797521400, "Older", 5);
    const std::string kept_file = "journal/20261217-153000.txt";
    // The file can still be read, so it is listed like any other, but it cannot be written.
    fs::permissions(kept_file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = file_bytes(kept_file);
    std::string told;
    open_journal_dialog();
    in_journal([](Ui& ui) { type_into(ui, journal_dialog(ui), JournalNotes, "not kept"); });
    answer_box("Journal..", IDOK, &told);
    in_journal([](Ui& ui) {
        // This goes on typing where the focus is after the message, then closes the dialog. No
        // answer is queued for a second message, so neither action may raise one.
        ui.type(" either");
        ui.click_control(journal_dialog(ui), IDCANCEL);
    }, "the journal after the message");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(told, "The notes could not be written to " + kept_file + ".\n\nThe file stays as it was.");
    EXPECT_EQ(file_bytes(kept_file), before);
}

TEST_F(Journal, OpenPageShowsTheJournalPageAndNamesItWhenNoBrowserStarts)
{
    write_kept("20261217-153000.txt", 1797521400, "Older", 5);
    const std::string page = h.folder().string() + "/journal/index.htm";
    std::string refusal;
    open_journal_dialog();
    in_journal([](Ui& ui) { ui.click_control(journal_dialog(ui), JournalOpenPage); });
    in_journal([this](Ui& ui) {
        // The first opening has worked by now; from here on the display refuses, so one run covers
        // both outcomes.
        h.display().set_opening_works(false);
        ui.click_control(journal_dialog(ui), JournalOpenPage);
    }, "the journal after the page was opened");
    answer_box("Error", IDOK, &refusal);
    in_journal([](Ui& ui) { ui.click_control(journal_dialog(ui), IDCANCEL); }, "the journal after the refusal");
    EXPECT_EQ(run(), 1);
    // The log holds two entries because the refused attempt is recorded as well.
    EXPECT_EQ(h.display().opened_log(), (std::vector<std::string>{page, page}));
    EXPECT_EQ(refusal, "The page " + page + " could not be opened in a browser.");
    // The page was missing; it is written before it is opened.
    EXPECT_NE(file_bytes("journal/index.htm").find("<h2>Older</h2>"), std::string::npos);
}

TEST_F(Journal, DeleteAsksAndRemovesOnlyThatFileAndAnUnreadableOneIsLeftAlone)
{
    write_kept("20261217-153000.txt", 1797521400, "Older", 5);
    write_kept("20261218-090000.txt", 1797584400, "Newer", 6);
    std::ofstream("journal/20261219-000000.txt", std::ios::binary) << "journal=reading\r\nmoment=x\r\n";
    const std::string unreadable = file_bytes("journal/20261219-000000.txt");
    std::vector<std::string> lines;
    std::string question;
    open_journal_dialog();
    in_journal([&](Ui& ui) {
        lines = list_lines(ui);
        choose_line(journal_dialog(ui), 1);
        ui.click_control(journal_dialog(ui), JournalDelete);
    });
    answer_box("Delete..", IDNO);
    // No line is chosen again: answering No has to leave the selection on the same reading.
    in_journal([](Ui& ui) { ui.click_control(journal_dialog(ui), JournalDelete); }, "the journal after No");
    answer_box("Delete..", IDYES, &question);
    in_journal([&](Ui& ui) {
        // Parts the lines seen before the deletion from those seen after it, so one comparison
        // checks both.
        lines.push_back("--");
        for (const std::string& line : list_lines(ui)) lines.push_back(line);
        ui.click_control(journal_dialog(ui), IDCANCEL);
    }, "the journal after Yes");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"(unreadable) 20261219-000000.txt", "18 Dec 2026 09:00  Newer",
                                               "17 Dec 2026 15:30  Older", "--", "(unreadable) 20261219-000000.txt",
                                               "17 Dec 2026 15:30  Older"}));
    EXPECT_NE(question.find("Newer"), std::string::npos) << question;
    EXPECT_EQ(journal_files(), (std::vector<std::string>{"20261217-153000.txt", "20261219-000000.txt"}));
    EXPECT_EQ(file_bytes("journal/20261219-000000.txt"), unreadable);
    EXPECT_NE(file_bytes("journal/index.htm").find("(unreadable) 20261219-000000.txt"), std::string::npos);
}

// Compares the same reading drawn and laid out again, by the window's pixels and by the report's
// bytes.
TEST_F(Journal, LayOutShowsTheReadingAsDrawnAndHtmliseWritesTheSameReport)
{
    std::vector<gdi::Pixel> drawn, laid_out;
    std::string report_at_draw;
    std::string caption;
    run_reading();
    next([&](Ui& ui) {
        // The pixels are copied, since the window will have been painted again by the time they
        // are compared.
        drawn = {ui.window_picture(main_window(ui))->pixels.begin(), ui.window_picture(main_window(ui))->pixels.end()};
        ui.choose_menu(main_window(ui), CMD_HTMLISE);
    });
    answer_box("Tarot.htm created...", IDOK);
    next([&](Ui& ui) {
        report_at_draw = file_bytes("TAROT.HTM");
        // With the first report gone, the file read at the end can only be the one written after
        // laying out.
        fs::remove("TAROT.HTM");
        // The spread changes after the draw; the kept reading does not.
        std::ofstream("TWO.ZKS", std::ios::binary) << "version=2030\ntitle=Changed\nNumCards=1\n";
        ui.choose_menu(main_window(ui), CMD_JOURNAL);
    });
    // The reading just drawn is the only one in the journal, so no line has to be chosen.
    in_journal([](Ui& ui) { ui.click_control(journal_dialog(ui), JournalLayOut); });
    next([&](Ui& ui) {
        laid_out = {ui.window_picture(main_window(ui))->pixels.begin(),
                    ui.window_picture(main_window(ui))->pixels.end()};
        char text[300] = "";
        GetWindowTextA(main_window(ui), text, sizeof text);
        caption = text;
        ui.choose_menu(main_window(ui), CMD_HTMLISE);
    });
    answer_box("Tarot.htm created...", IDOK);
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(drawn == laid_out);
    EXPECT_EQ(file_bytes("TAROT.HTM"), report_at_draw);
    // The spread file now says "Changed", so this title can only come from the kept reading.
    EXPECT_NE(caption.find("Two <Paths> - "), std::string::npos) << caption;
}

TEST_F(Journal, TheCardOfTheDayIsLaidOutAloneInTheMiddle)
{
    KeptReading day;
    day.card_of_the_day = true;
    day.moment = 1797521400;
    day.title = "Card of the Day";
    day.count = 1;
    // The position is kept as 0, 0, so the middle of the window has to be worked out when the card
    // is laid out.
    day.positions[0] = KeptPosition{12, 1, 0, 0, 0, "Your card for today"};
    fs::create_directory("journal");
    std::ofstream(journal_path("20261217-153000.txt"), std::ios::binary) << compose_kept_reading(day);
    RECT client{}, card{};
    open_journal_dialog();
    in_journal([](Ui& ui) { ui.click_control(journal_dialog(ui), JournalLayOut); });
    next([&](Ui& ui) {
        GetClientRect(main_window(ui), &client);
        card = CardRect[0];
    });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(NumCards, 1);
    EXPECT_EQ(CardNumber[0], 12);
    EXPECT_EQ(usd[0], 1);
    // A centred card has as much room on its left as on its right, so left plus right equals the
    // window's width. In a window 801 wide, a card from 350 to 450 gives 800, and the tolerance of
    // 1 allows for that odd pixel.
    EXPECT_NEAR(card.left + card.right, client.right, 1) << card.left;
    EXPECT_NEAR(card.top + card.bottom, client.bottom, 1) << card.top;
}

TEST_F(Journal, DialogLooksAsItShould)
{
    // Fixed moments and titles keep the text in the picture the same on each run.
    write_kept("20261217-153000.txt", 1797521400, "The Celtic Cross", 5);
    write_kept("20261218-090000.txt", 1797584400, "Card of the Day", 78);
    open_journal_dialog();
    in_journal([](Ui& ui) {
        expect_reference_picture(ui, journal_dialog(ui), "journal_dialog");
        ui.click_control(journal_dialog(ui), IDCANCEL);
    });
    EXPECT_EQ(run(), 1);
}
