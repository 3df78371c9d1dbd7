// Spread > Run: the picker's choices, whole readings on the main window, the
// later-version warning, and runs that stop for want of a readable spread.
#include "spreads/spread_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "cards/card_pictures.h"
#include "cards/card_reading_dialog.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "settings/settings_file.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;

namespace {

// Where a card's top left corner lies in the client area; sideways is written as the horizontal
// field, 1 for a card on its side.
struct Place {
    int x, y, sideways;
};

// Places and count are independent: a file may describe more positions than NumCards counts, or
// none. Lines end in LF alone and no meanings are written, so readers must cope with both.
void write_spread(const std::string& path, const std::string& spreadTitle, int fileVersion,
                  const std::vector<Place>& places, int count)
{
    std::ofstream out(path, std::ios::binary);
    out << "version=" << fileVersion << "\ntitle=" << spreadTitle << "\n";
    for (std::size_t i = 0; i < places.size(); ++i) {
        out << "card" << i << "x=" << places[i].x << "\ncard" << i << "y=" << places[i].y << "\nhorizontal" << i
            << "=" << places[i].sideways << "\n";
    }
    out << "NumCards=" << count << "\n";
}

// Gives each card from 1 to 78 a different colour with all parts in 0 to 255: card 1 is (3, 100,
// 247), card 78 is (234, 100, 16). A single pixel therefore tells which card was drawn. Green
// stays 100, so no card matches the window's background of (73, 196, 0).
COLORREF card_colour(int card) { return RGB(card * 3, 100, 250 - card * 3); }

// Every message box that says "Error opening file" is answered, its caption kept.
void expect_error_boxes(ProgramWorld& h, std::vector<std::string>* captions, int count)
{
    // Only queues the answers. The captions are added later, while the program runs, so the vector
    // must outlive that run.
    for (int i = 0; i < count; ++i) {
        h.when([](Ui& ui) { return ui.active() && ui.message_text(ui.active()) == "Error opening file"; },
               [captions](Ui& ui) {
                   captions->push_back(ui.caption(ui.active()));
                   ui.key(VK_RETURN);
               },
               "an \"Error opening file\" box");
    }
}

// Pictures of 80 x 140, larger than a card is drawn, each card its own colour.
class Reading : public ProgramScenario {
protected:
    Reading()
    {
        for (int card = 1; card <= 78; ++card)
            test_bmp::write_bmp("images/" + std::to_string(card) + ".bmp",
                                test_bmp::solid_bmp(80, 140, card_colour(card)));
    }
    // Clicks OK without choosing a line; the tests that use it have just one spread file in the
    // folder.
    void pick_first_spread()
    {
        h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
               [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDOK); }, "the spread picker");
    }
    // The optional action runs while the shuffle is still open: after the spread was picked, but
    // before Enter lets the run go on.
    void shuffle(std::function<void()> meanwhile = nullptr)
    {
        h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; },
               [meanwhile](Ui& ui) {
                   if (meanwhile) meanwhile();
                   ui.key(VK_RETURN);
               },
               "the shuffle");
    }
};

// Reads what is really on the screen, so the client point has to be turned into a screen point
// first.
COLORREF client_pixel(Ui& ui, int x, int y)
{
    const POINT s = client_to_screen(ui, x, y);
    return ui.screen_pixel(s.x, s.y);
}

}  // namespace

TEST_F(Reading, AThreePositionSpreadIsLaidOutAndEachCardCanBeClicked)
{
    std::vector<Place> places = {{10, 10, 0}, {200, 20, 1}, {400, 30, 0}};
    // Fills up to 15 positions although only 3 are counted: position 3 lies sideways at x 530,
    // position 4 upright at x 540, and so on.
    for (int i = 3; i < MAX_POSITIONS; ++i) places.push_back({500 + 10 * i, 300, i % 2});
    write_spread("THREE.ZKS", "Three of a kind", 2030, places, 3);
    choose(CMD_RUN);
    pick_first_spread();
    shuffle();
    // The steps hold places by reference. They run inside run() at the end of this test, while
    // places still exists.
    next([&places](Ui& ui) {
        EXPECT_EQ(ui.caption(main_window(ui)), "Quorvale Zarkane V2.03 - Three of a kind");
        // A set drops duplicates, so a size of 15 proves that no card was drawn twice.
        const std::set<int> drawn(std::begin(ran_cards_used), std::end(ran_cards_used));
        EXPECT_EQ(drawn.size(), 15u);
        EXPECT_GE(*drawn.begin(), 1);
        // The draw stops at 72 although the deck has 78 pictures.
        EXPECT_LE(*drawn.rbegin(), 72);
        EXPECT_EQ(ran_upsidedown[0], 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CardNumber[i], ran_cards_used[i]) << i;
            EXPECT_EQ(usd[i], ran_upsidedown[i]) << i;
        }
        // Each picture at its place: 70 x 129 upright, 129 x 70 sideways.
        const POINT inside[3] = {{10 + 69, 10 + 128}, {200 + 128, 20 + 69}, {400 + 69, 30 + 128}};
        // Checks the first and the last pixel of each card; for position 0 these are (10, 10) and
        // (79, 138).
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(client_pixel(ui, places[i].x, places[i].y), card_colour(CardNumber[i])) << i;
            EXPECT_EQ(client_pixel(ui, inside[i].x, inside[i].y), card_colour(CardNumber[i])) << i;
        }
        // x 85 lies inside an 80 wide picture but outside a card drawn 70 wide, so the card's
        // colour here would mean that the picture was not scaled down.
        EXPECT_NE(client_pixel(ui, 10 + 75, 10 + 5), card_colour(CardNumber[0]));
        // Hit areas of all 15 positions take the picture files' 80 x 140.
        for (int i = 0; i < MAX_POSITIONS; ++i) {
            EXPECT_EQ(CardRect[i].left, places[i].x) << i;
            // Width and height change places for a sideways card. The hit area is thus larger than
            // the card as drawn.
            EXPECT_EQ(CardRect[i].right - CardRect[i].left, places[i].sideways ? 140 : 80) << i;
            EXPECT_EQ(CardRect[i].bottom - CardRect[i].top, places[i].sideways ? 80 : 140) << i;
        }
    });
    // Queues a click and its dialog for each card in turn. The position is captured by value
    // because the loop is over before the steps run. Escape closes the dialog so that the next
    // click can reach the main window.
    for (int position = 0; position < 3; ++position) {
        next([position, &places](Ui& ui) {
            const POINT s = client_to_screen(ui, places[position].x + 5, places[position].y + 5);
            ui.click(s.x, s.y);
        });
        h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
               [position](Ui& ui) {
                   EXPECT_EQ(CardChosen, position);
                   ui.key(VK_ESCAPE);
               },
               "the card reading dialog");
    }
    // Nothing has happened until here: the lines above only queue steps, and run() starts the
    // program that carries them out.
    EXPECT_EQ(run(), 1);
}

TEST_F(Reading, LaterVersionWarnsAndRuns)
{
    // 2031 is one above the 2030 in the other files, the smallest step that must bring the
    // warning.
    write_spread("NEW.ZKS", "Newer", 2031, {{10, 10, 0}}, 1);
    static std::string warning;
    choose(CMD_RUN);
    pick_first_spread();
    shuffle();
    // The warning comes after the shuffle and does not stop the run: once it is answered, the card
    // is drawn.
    answer_box("Posible problem...", IDOK, &warning);
    next([](Ui& ui) {
        EXPECT_EQ(client_pixel(ui, 10, 10), card_colour(CardNumber[0]));
        EXPECT_EQ(ui.caption(main_window(ui)), "Quorvale Zarkane V2.03 - Newer");
    });
    EXPECT_EQ(run(), 1);
    // rfind from position 0 can match only at the start, so this asks whether the warning begins
    // with these words.
    EXPECT_EQ(warning.rfind("This spread was made with a later version of QV Zarkane", 0), 0u);
}

TEST_F(Reading, ASpreadThatCannotBeReadAfterTheShuffleStopsTheRun)
{
    write_spread("GONE.ZKS", "Gone", 2030, {{10, 10, 0}}, 1);
    static std::vector<std::string> captions;
    captions.clear();
    choose(CMD_RUN);
    pick_first_spread();
    // The picker has already accepted the file, so its removal now makes the later read fail.
    shuffle([] { std::filesystem::remove("GONE.ZKS"); });
    expect_error_boxes(h, &captions, 1);
    next([](Ui& ui) {
        EXPECT_EQ(RunSpreadSelected, 0);
        // A stopped run leaves -1 in place of a card number, and RunSpreadSelected is back at 0.
        EXPECT_EQ(ran_cards_used[0], -1);
        // The first card would have covered this point; the background colour shows that nothing
        // was drawn.
        EXPECT_EQ(client_pixel(ui, 10, 10), RGB(73, 196, 0));
        EXPECT_FALSE(ui.menu_grayed(main_window(ui), CMD_HTMLISE));
    });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(captions, std::vector<std::string>{"GONE.ZKS"});
}

TEST_F(Reading, CancelledPickerLeavesTheWindowIdle)
{
    write_spread("ONE.ZKS", "One", 2030, {{10, 10, 0}}, 1);
    choose(CMD_RUN);
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDCANCEL); }, "the spread picker");
    next([](Ui& ui) {
        EXPECT_EQ(RunSpreadSelected, 0);
        // Cancel empties the file name, and no shuffle is queued because the run must end at the
        // picker.
        EXPECT_EQ(SpreadFilename[0], '\0');
        EXPECT_EQ(client_pixel(ui, 10, 10), RGB(73, 196, 0));
    });
    EXPECT_EQ(run(), 1);
}

TEST(SpreadPicker, MapsTheChosenTitleBackToItsFile)
{
    // One row is one visit to the picker: the state before it, the answer given, the captions of
    // the error boxes that follow and the SpreadFilename left at the end.
    struct Case {
        const char* what;
        bool files;
        int line;  // selected before the answer; -1 none
        std::function<void(Ui&, HWND)> answer;
        // Deletes B.ZKS after the list was filled but before the answer, so the picker offers a
        // title whose file is gone.
        bool remove_beta;
        std::vector<std::string> boxes;
        const char* chosen;
    };
    auto ok = [](Ui& ui, HWND d) { ui.click_control(d, IDOK); };
    // Makes an answer that presses the given keys in order. A letter's virtual-key code is its
    // capital in ASCII, so 'B' is typed as "b"; other codes go out as key presses. The list is
    // copied into the returned function, which runs long after this call.
    auto keys = [](std::vector<int> vks) {
        return [vks](Ui& ui, HWND) {
            for (const int vk : vks) {
                if (vk >= 'A' && vk <= 'Z') {
                    ui.type(std::string(1, static_cast<char>(vk - 'A' + 'a')));
                } else {
                    ui.key(vk);
                }
            }
        };
    };
    const Case cases[] = {
        {"no selection runs the last listed title", true, -1, ok, false, {}, "A.ZKS"},
        {"the second of two equal titles runs its own file", true, 2, ok, false, {}, "C.ZKS"},
        {"the second title", true, 1, ok, false, {}, "B.ZKS"},
        {"Cancel", true, 1, [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); }, false, {}, ""},
        {"Alt+F4", true, 1, [](Ui& ui, HWND) { ui.alt_f4(); }, false, {}, "PREV.ZKS"},
        {"no files", false, -1, ok, false, {""}, ""},
        {"a file gone before OK", true, 1, ok, true, {"B.ZKS"}, ""},
        // The list has the focus when the picker opens: the keys choose a line.
        {"Down from the first line, Enter", true, -1, keys({VK_DOWN, VK_RETURN}), false, {}, "B.ZKS"},
        {"End, Up, Enter", true, -1, keys({VK_END, VK_UP, VK_RETURN}), false, {}, "B.ZKS"},
        {"Page Down, Enter", true, -1, keys({VK_NEXT, VK_RETURN}), false, {}, "C.ZKS"},
        {"a typed letter, Enter", true, -1, keys({'B', VK_RETURN}), false, {}, "B.ZKS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that files written or removed in one case do not show up in
        // the next.
        ProgramWorld h;
        hInst2 = make_instance(zarkane_resources());
        ShowStarButtonCursor = 1;
        // An earlier name to start from, so that a name left alone can be told from one that was
        // emptied.
        std::snprintf(SpreadFilename, sizeof SpreadFilename, "PREV.ZKS");
        if (c.files) {
            write_spread("A.ZKS", "Alpha", 2030, {}, 1);
            write_spread("B.ZKS", "Beta", 2030, {}, 1);
            write_spread("C.ZKS", "Alpha", 2030, {}, 1);
            // The dot file and the folder below both end in .ZKS, yet neither may appear in the
            // list.
            write_spread(".H.ZKS", "Hidden", 2030, {}, 1);
            std::filesystem::create_directory("D.ZKS");
        }
        static std::vector<std::string> lines;
        static std::vector<std::string> captions;
        captions.clear();
        h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
               [&c](Ui& ui) {
                   const HWND d = ui.find_dialog(SPREAD_PICKER_DIALOG);
                   lines = ui.list_items(d, 104);
                   const HWND list = ui.control(d, 104);
                   const RECT client = ui.client_rect(d);
                   const RECT r = ui.window_rect(list);
                   EXPECT_EQ(r.left - client.left, 10);
                   EXPECT_EQ(r.top - client.top, 10);
                   EXPECT_EQ(r.right - r.left, 220);
                   // Asked for 232 high; the list keeps to whole lines of its font.
                   EXPECT_LE(r.bottom - r.top, 232);
                   // Less than one line of at most 16 pixels may be lost to rounding, so the
                   // height lies between 217 and 232.
                   EXPECT_GT(r.bottom - r.top, 232 - 16);
                   EXPECT_EQ(ui.class_pointer_id(list), 19);
                   EXPECT_EQ(ui.class_pointer_id(ui.control(d, IDOK)), 19);
                   // LB_SETCURSEL sends the dialog no selection notice, so the picker has to ask
                   // the list for its line when OK comes.
                   if (c.line >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(c.line), 0);
                   if (c.remove_beta) std::filesystem::remove("B.ZKS");
                   c.answer(ui, d);
               },
               c.what);
        expect_error_boxes(h, &captions, static_cast<int>(c.boxes.size()));
        // Returns only when the dialog has closed. The queued steps run inside this call, so they
        // must be set up before it and their results compared after it.
        DirectDialog(SPREAD_PICKER_DIALOG, open_or_create_new_spread_cons, nullptr, open_or_create_new_spread_KC);
        EXPECT_EQ(lines, c.files ? std::vector<std::string>({"Alpha", "Beta", "Alpha"}) : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(captions, c.boxes) << c.what;
        EXPECT_STREQ(SpreadFilename, c.chosen) << c.what;
    }
}
