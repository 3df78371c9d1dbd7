// The main window: its look at start, the About box, the HTMLise item through
// mode changes, Num Lock, the pointers and clicks over the cards, and leaving
// the designer modes.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "cards/card_reading_dialog.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "scenario_support.h"
#include "settings/settings_file.h"
#include "shell/startup.h"
#include "spreads/layout_designer.h"
#include "spreads/new_spread_dialog.h"
#include "spreads/spread_variables.h"

using namespace platform;
using platform::testing::Ui;
using namespace shell_test;

namespace {

// Plays a scripted user against the whole program and checks windows, pointers and global
// variables on the way. A test first queues its steps and only then starts the program, through
// run or WinMain, and the steps work while the program waits for input. Code written between the
// steps therefore runs before any of them, and values noted by a step can be compared only after
// the program has returned. Tests that call WinMain themselves also choose Exit themselves. The
// program's globals outlive a test, so some tests clear SpreadFilename at their end.
constexpr COLORREF Background = RGB(73, 196, 0);  // 50249, the new settings file's colour

using MainWindow = ProgramScenario;
using StartUpSpread = ProgramScenario;

// Spread > New starts with its dialog and Spread > Edit with the spread
// picker; these tests cancel them at once.
void cancel_designer_dialog(ProgramWorld& h, int command)
{
    // Other commands open neither dialog, and a step queued for them would wait for something that
    // does not come. Callers can thus pass any command.
    if (command != CMD_NEW && command != CMD_EDIT) return;
    const int dialog = command == CMD_NEW ? NEW_SPREAD_DIALOG : SPREAD_PICKER_DIALOG;
    // The step takes its place in the queue, so call this directly after the step that chooses the
    // command.
    h.when([dialog](Ui& ui) { return ui.find_dialog(dialog) != nullptr; },
           [dialog](Ui& ui) { ui.click_control(ui.find_dialog(dialog), IDCANCEL); }, "the designer's first dialog");
}

}  // namespace

TEST_F(MainWindow, OpensMaximisedWithItsCaptionAndFillsItsWholeClientArea)
{
    next([](Ui& ui) {
        const HWND window = main_window(ui);
        EXPECT_EQ(ui.show_cmd(window), static_cast<UINT>(SW_SHOWMAXIMIZED));
        EXPECT_EQ(ui.caption(window), "Quorvale Zarkane V2.03");
        EXPECT_TRUE(ui.menu_grayed(window, CMD_HTMLISE));
        EXPECT_EQ(ui.class_pointer_id(window), 16);
        const RECT client = ui.client_rect(window);
        // Wider than 1000 pixels: the fill reaches past 1000 to the far edge.
        ASSERT_GT(client.right - client.left, 1000);
        // The right and bottom of a client rectangle lie just outside it, so the last pixel is one
        // less.
        const int right = client.right - client.left - 1;
        const int bottom = client.bottom - client.top - 1;
        for (const POINT p : {POINT{0, 0}, POINT{500, 300}, POINT{1000, 0}, POINT{right, 300}, POINT{right, bottom}}) {
            const POINT s = client_to_screen(ui, p.x, p.y);
            // A COLORREF holds red in its lowest byte, then green, so RGB(73, 196, 0) is 73 + 196
            // * 256 = 50249.
            EXPECT_EQ(ui.screen_pixel(s.x, s.y), Background) << p.x << "," << p.y;
        }
    });
    EXPECT_EQ(run(), 1);
}

TEST_F(MainWindow, AboutBoxShowsTheVersionAndTheHelpHint)
{
    // Static, so the step's lambda can fill it without a capture and it can be compared after the
    // run.
    static std::string text;
    choose(CMD_ABOUT);
    h.when([](Ui& ui) { return ui.find_caption("About..") != nullptr; },
           [](Ui& ui) {
               text = ui.message_text(ui.find_caption("About.."));
               ui.key(VK_RETURN);
           },
           "the About box");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(text, "           Quorvale Zarkane V2.03\n\nSee ReadMe.htm for detailed help infomation.");
}

TEST_F(MainWindow, HelpAndTheReportOpenInTheBrowserAndAPageThatCannotBeShownIsNamed)
{
    // Both pages are in place before the program starts, and the first step expects the report's
    // menu item to be available.
    std::ofstream("ReadMe.htm") << "<p>help</p>";
    std::ofstream("TAROT.HTM") << "<p>a reading</p>";
    const std::string folder = h.folder().string();
    next([](Ui& ui) {
        EXPECT_FALSE(ui.menu_grayed(main_window(ui), CMD_OPEN_REPORT));
        ui.key(VK_F1);
    });
    choose(CMD_CONTENTS);
    choose(CMD_OPEN_REPORT);
    // F1 in a dialog opens the help page too.
    choose(CMD_RUN);
    // The picker is cancelled after F1, so the spread is not run and the main window takes the
    // next command.
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) {
               ui.key(VK_F1);
               ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDCANCEL);
           },
           "the picker");
    std::string refusal;
    // Switching this off has to be a queued step. Done directly, it would take effect before the
    // program started, and the earlier pages would be refused too.
    next([this](Ui&) { h.display().set_opening_works(false); });
    choose(CMD_CONTENTS);
    // The text arrives in refusal only when the step runs, so it is compared after run.
    answer_box("Error", IDOK, &refusal);
    EXPECT_EQ(run(), 1);
    const std::string help = folder + "/ReadMe.htm";
    // The entries are F1, Contents, the report, F1 in the picker and the refused Contents. The
    // last shows that an attempt is logged even when the page cannot be opened.
    EXPECT_EQ(h.display().opened_log(),
              (std::vector<std::string>{help, help, folder + "/TAROT.HTM", help, help}));
    EXPECT_EQ(refusal, "The page " + help + " could not be opened in a browser.");
}

TEST_F(MainWindow, HtmliseIsEnabledByRunAndGreyedByLeavingAMode)
{
    struct Step {
        int command;
        bool grayedAfter;
    };
    // Each step starts from the mode that the one before left. New greys the item after Run had
    // enabled it, and the second Edit shows that a greyed item stays so.
    const Step steps[] = {{CMD_RUN, false}, {CMD_HTMLISE, false}, {CMD_NEW, true},
                          {CMD_RUN, false}, {CMD_EDIT, true},     {CMD_EDIT, true}};
    for (const Step& s : steps) {
        choose(s.command);
        cancel_designer_dialog(h, s.command);
        // Run opens the spread picker. Cancelling it still leaves HTMLise enabled, which is why
        // the item can be chosen with no reading laid out.
        if (s.command == CMD_RUN) cancel_picker();
        // No reading is on show, so the report is refused.
        if (s.command == CMD_HTMLISE)
            h.when([](Ui& ui) { return ui.message_text(ui.top_windows().front()) == "unable to comply!"; },
                   [](Ui& ui) { ui.key(VK_RETURN); }, "the report's refusal");
        // The step is copied into the lambda, which runs long after this loop has ended.
        next([s](Ui& ui) {
            EXPECT_EQ(ui.menu_grayed(main_window(ui), CMD_HTMLISE), s.grayedAfter) << "after " << s.command;
        });
    }
    EXPECT_EQ(run(), 1);
}

namespace {

struct NumLockCase {
    int command;
    bool held;  // the Num Lock key is down when the command runs
    bool onAfter;
};

void PrintTo(const NumLockCase& c, std::ostream* out)
{
    *out << "command " << c.command << (c.held ? ", key held" : "");
}

// Joins the scripted program with a parameter, so each case gets a fresh fixture and its own
// result.
class NumLock : public ProgramScenario, public ::testing::WithParamInterface<NumLockCase> {};

}  // namespace

TEST_P(NumLock, IsForcedOnByTheDesignerModesUnlessItsKeyIsHeld)
{
    const NumLockCase c = GetParam();
    // The key goes down in a step of its own, before the command, and nothing releases it, so it
    // is still held when the mode starts.
    h.when(main_window_waiting, [c](Ui& ui) {
        if (c.held) ui.key_down(VK_NUMLOCK);
    }, "the main window");
    h.then([c](Ui& ui) {
        // Num Lock is set off only after the key press, so each case starts from off, whatever the
        // press itself did to it.
        ui.set_num_lock(false);
        ui.choose_menu(ui.find_dialog(MAIN_WINDOW_DIALOG), c.command);
    });
    cancel_designer_dialog(h, c.command);
    // The test clock must have passed 2500 ms as well, so the state is not read at the first
    // moment the main window is waiting again.
    h.when([](Ui& ui) { return main_window_waiting(ui) && ui.now_ms() > 2500; },
           [c](Ui& ui) {
               // The lowest bit of GetKeyState is the on or off state. Whether the key is down is
               // told by the highest bit, so the mask keeps a held key from disturbing the check.
               EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, c.onAfter ? 1 : 0);
               ui.choose_menu(ui.find_dialog(MAIN_WINDOW_DIALOG), CMD_EXIT);
           },
           "the designer mode");
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
}

// The last two cases differ only in the held key: Edit turns Num Lock on without it and leaves it
// off with it.
INSTANTIATE_TEST_SUITE_P(Modes, NumLock,
                         ::testing::Values(NumLockCase{CMD_NEW, false, true}, NumLockCase{CMD_EDIT, false, true},
                                           NumLockCase{CMD_EDIT, true, false}));

TEST_F(MainWindow, PointerAndClickTakeTheHighestPositionUnderThePoint)
{
    // A reading of two overlapping upright cards: (100, 100) to (170, 229) and
    // (150, 150) to (220, 279).
    write_deck("images", 70, 129);
    // No horizontal entry is given, so both cards are upright and take the 70 by 129 of the deck's
    // pictures.
    std::ofstream("TWO.ZKS") << "version=2030\ntitle=Two\ncard0x=100\ncard0y=100\ncard1x=150\ncard1y=150\n"
                                "NumCards=2\n";
    choose(CMD_RUN);
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDOK); }, "the spread picker");
    h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); }, "the shuffle");
    next([](Ui&) {
        // 100 + 70 = 170 across for the first card, and 150 + 129 = 279 down for the second.
        EXPECT_EQ(CardRect[0].right, 170);
        EXPECT_EQ(CardRect[1].bottom, 279);
    });
    // Number pointers are 1 to 15; 16, the emblem, shows outside every position.
    // With a switch off, the pointer may keep the shape it had.
    struct Move {
        int x, y;
        int numberPointers, emblem;
        int pointer;
    };
    // The right and bottom edges lie outside a card: (170, 120) is off the first one, while (169,
    // 149) is still on it, one pixel above the second. (150, 150) lies on both and gives 2, the
    // higher position. The order matters at the end: after (100, 100) has set pointer 1, the last
    // two moves each have the switch they would need off, and keep it.
    const Move moves[] = {
        {100, 100, 1, 1, 1}, {170, 120, 1, 1, 16}, {150, 150, 1, 1, 2}, {120, 229, 1, 1, 16},
        {169, 149, 1, 1, 1}, {169, 228, 1, 1, 2},  {99, 99, 1, 1, 16},  {219, 278, 1, 1, 2},
        {220, 200, 1, 1, 16}, {160, 160, 0, 1, 16}, {100, 100, 1, 0, 1}, {99, 99, 1, 0, 1},
        {160, 160, 0, 0, 1},
    };
    for (const Move& m : moves) {
        h.then([m](Ui& ui) {
            ShowNumberCursor = m.numberPointers;
            ShowZKCursor = m.emblem;
            const POINT s = client_to_screen(ui, m.x, m.y);
            ui.move_mouse(s.x, s.y);
        });
        // The check is a step of its own, so the program can handle the mouse move first.
        h.then([m](Ui& ui) {
            EXPECT_EQ(ui.class_pointer_id(main_window(ui)), m.pointer) << "at " << m.x << "," << m.y;
        });
    }
    struct Click {
        int x, y, chosen;  // -1: no card, so no dialog
    };
    // (160, 160) lies on both cards and must choose the second, which has index 1. (170, 120) is
    // just past the first card's right edge.
    const Click clicks[] = {{160, 160, 1}, {100, 100, 0}, {170, 120, -1}};
    for (const Click& c : clicks) {
        h.then([c](Ui& ui) {
            // Cleared before each click, so a card left from the last one cannot pass for this
            // one's, and a miss can be seen as -1.
            CardChosen = -1;
            const POINT s = client_to_screen(ui, c.x, c.y);
            ui.click(s.x, s.y);
        });
        if (c.chosen >= 0) {
            h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
                   [c](Ui& ui) {
                       EXPECT_EQ(CardChosen, c.chosen);
                       // While the dialog is open the main window has pointer 18, neither a number
                       // nor the emblem.
                       EXPECT_EQ(ui.class_pointer_id(main_window(ui)), 18);
                       ui.key(VK_ESCAPE);
                   },
                   "the card reading dialog");
        }
        h.then([c](Ui& ui) {
            // After a hit this shows that Escape closed the dialog. After a miss it is the proof
            // that none was opened.
            EXPECT_EQ(ui.find_dialog(CARD_READING_DIALOG), nullptr);
            EXPECT_EQ(CardChosen, c.chosen);
            EXPECT_EQ(id, 0);
        });
    }
    EXPECT_EQ(run(), 1);
    SpreadFilename[0] = '\0';  // later tests start without a spread named
}

TEST_F(MainWindow, LeavingADesignerModeRemovesItsButtonsAndEmptiesTheirSlots)
{
    static HWND buttons[2] = {};
    choose(CMD_NEW);
    cancel_designer_dialog(h, CMD_NEW);
    next([](Ui& ui) {
        // Buttons as the designer leaves them: slots 0 and 3 in use, the others empty.
        for (int i = 0; i < 2; ++i) {
            // The New dialog was cancelled, so the test makes real child buttons of the main
            // window for the program to remove.
            buttons[i] = CreateWindowExA(0, "Button", "card", WS_CHILD | WS_VISIBLE, 200 + 20 * i, 10, 70, 129,
                                         main_window(ui), reinterpret_cast<HMENU>(std::intptr_t{10 + i}), hInst2,
                                         nullptr);
        }
        // The gap between the slots matters: a clean-up that stopped at the first empty slot would
        // leave the button in slot 3.
        ButtonHandles[0] = buttons[0];
        ButtonHandles[3] = buttons[1];
    });
    choose(CMD_RUN);
    cancel_picker();
    next([](Ui&) {
        // IsWindow tells whether the buttons were really destroyed. Emptying the slots alone would
        // leave them on the window.
        for (HWND button : buttons) EXPECT_FALSE(IsWindow(button));
        // All slots are looked at, since a handle left in one would refer to a window that is
        // gone.
        for (HWND slot : ButtonHandles) EXPECT_EQ(slot, nullptr);
    });
    EXPECT_EQ(run(), 1);
}

namespace {

// changed and cancelled go into SpreadChanged and CancelNewSpread just before Exit, and asks says
// whether the save question must then appear.
struct SaveCase {
    int mode;
    const char* filename;
    int changed;
    int cancelled;
    bool asks;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << "command " << c.mode << " file <" << c.filename << "> changed " << c.changed << " cancelled " << c.cancelled;
}

class SaveQuestion : public ProgramScenario, public ::testing::WithParamInterface<SaveCase> {};

}  // namespace

TEST_P(SaveQuestion, IsAskedOnExitOnlyForASpreadWorthSaving)
{
    const SaveCase c = GetParam();
    std::string text;
    h.when(main_window_waiting, [c](Ui& ui) { ui.choose_menu(ui.find_dialog(MAIN_WINDOW_DIALOG), c.mode); }, "the main window");
    cancel_designer_dialog(h, c.mode);
    h.when([](Ui& ui) { return main_window_waiting(ui) && ui.now_ms() > 2500; },
           [c](Ui& ui) {
               // The globals are set in the same step that chooses Exit, so nothing the mode does
               // on starting can overwrite them before the program decides whether to ask.
               std::snprintf(SpreadFilename, sizeof SpreadFilename, "%s", c.filename);
               SpreadChanged = c.changed;
               CancelNewSpread = c.cancelled;
               ui.choose_menu(ui.find_dialog(MAIN_WINDOW_DIALOG), CMD_EXIT);
           },
           "the designer mode");
    // The step is queued only where the question is expected, since otherwise it would wait for a
    // box that does not come.
    if (c.asks) {
        h.when([](Ui& ui) { return ui.find_caption("Save..") != nullptr; },
               [&text](Ui& ui) {
                   text = ui.message_text(ui.find_caption("Save.."));
                   ui.click_control(ui.find_caption("Save.."), IDNO);
               },
               "the save question");
    }
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
    if (c.asks) {
        EXPECT_EQ(text, "Do you wish to save the new spread configuration?");
    }
    // Neither the answer No nor an exit without a question may write the file. A case without a
    // file name looks for "none" instead, a name that the test does not create.
    EXPECT_FALSE(std::filesystem::exists(c.filename[0] ? c.filename : "none"));
}

// New asks for a named spread even if nothing is marked as changed, but not when it was cancelled
// or has no name. Edit asks only once something has changed.
INSTANTIATE_TEST_SUITE_P(Modes, SaveQuestion,
                         ::testing::Values(SaveCase{CMD_NEW, "A.ZKS", 0, 0, true}, SaveCase{CMD_NEW, "A.ZKS", 0, 1, false},
                                           SaveCase{CMD_NEW, "", 0, 0, false}, SaveCase{CMD_EDIT, "A.ZKS", 0, 0, false},
                                           SaveCase{CMD_EDIT, "A.ZKS", 1, 0, true}));

TEST_F(StartUpSpread, IsAnnouncedAfterOneSecondAndRunWithoutSounds)
{
    std::filesystem::copy_file(std::string(ZQ_FIXTURES) + "/spread_known_variables.zks", "PPF.ZKS");
    {
        std::ifstream in(std::string(ZQ_FIXTURES) + "/settings_as_created.ini", std::ios::binary);
        std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string label = "DefaultStartUpSpread=";
        // The name goes directly behind the label's equals sign. The rest of the file stays byte
        // for byte as the fixture has it, sounds switched on included.
        settings.insert(settings.find(label) + label.size(), "PPF.ZKS");
        std::ofstream("qvzark.ini", std::ios::binary) << settings;
    }
    static std::string text;
    static std::int64_t shown_ms = 0;
    h.when([](Ui& ui) { return ui.find_caption("Auto-load activated!") != nullptr; },
           [](Ui& ui) {
               text = ui.message_text(ui.find_caption("Auto-load activated!"));
               // The test clock is noted before the box is answered, so the value is the time by
               // which it had appeared.
               shown_ms = ui.now_ms();
               ui.key(VK_RETURN);
           },
           "the auto-load box");
    // The spread runs without the picker: straight to the shuffle.
    h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); }, "the shuffle");
    // With the shuffle closed the reading is laid out, and the globals are read before Exit can
    // change them.
    h.when(main_window_waiting, [](Ui& ui) {
        EXPECT_EQ(ui.caption(main_window(ui)), "Quorvale Zarkane V2.03 - Past, Present & Future");
        EXPECT_NE(ran_cards_used[0], -1);
        // The request to run the start-up spread has been used up, while RunSpreadSelected shows
        // that a spread is now running.
        EXPECT_EQ(RunDefaultStartUpSpread, 0);
        EXPECT_EQ(RunSpreadSelected, 1);
        EXPECT_STREQ(SpreadFilename, "PPF.ZKS");
        EXPECT_EQ(PlaySounds, 0);
        EXPECT_FALSE(ui.menu_grayed(main_window(ui), CMD_HTMLISE));
        ui.choose_menu(main_window(ui), CMD_EXIT);
    });
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
    EXPECT_EQ(text, "Auto-loading Past, Present & Future");
    // Only the lower bound is checked: the box must not come before the first second has passed,
    // but may come later.
    EXPECT_GE(shown_ms, 1000);
    // Only the run's own memory changes: the settings file keeps the sounds on.
    std::ifstream in("qvzark.ini", std::ios::binary);
    const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(settings.find("PlaySounds=1"), std::string::npos);
    SpreadFilename[0] = '\0';  // later tests start without a spread named
}
