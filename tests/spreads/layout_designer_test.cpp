// The layout designer on the main window: the buttons of a new spread, the
// keypad's moves and step, the mouse drag, and saving when it is left.
#include "spreads/layout_designer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/api.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;

namespace {

using LayoutDesigner = ProgramScenario;

// The expected text in full, with the file name and title that the first test types in their
// places.
const char* const Help =
    "The position of the cards are represented by large buttons.  To edit a buttons' position just click on the "
    "button and use the direction keys on the number pad to move the button to the desired position.  To change the "
    "distance moved by the button use the + and - keys on the number pad.  To see what the jump size is at any time "
    "press the * key.  To edit the cards' position meaning press the central 5 key on the number pad.  To make a "
    "permanent record of the reading chose 'HTMLise' from the 'Spread' menu.  A file called 'Tarot.htm' will be "
    "created showing the reading for the spread chosen.  The data will be recorded to a file called FIFTEEN.ZKS when "
    "you Exit.\n\nWhen you want to run your spread click 'Run' on the 'Spread' menu and look for the spread named "
    "'A title of forty-nine characters, all of them ..' from the list, highlight it and click 'OK'.";

// WindowFromPoint returns the topmost window there, so where buttons overlap the result tells
// which one lies on top.
HWND button_at(Ui& ui, int x, int y)
{
    const POINT p = client_to_screen(ui, x, y);
    return WindowFromPoint(p);
}

// The button's place and size in the main window's client area.
void expect_button(int position, int x, int y, int width, int height)
{
    // Positions count from 0 in the arrays, but failure messages count from 1 like the captions,
    // so index 1 is reported as position 2.
    const RECT r = child_rect(ButtonHandles[position]);
    EXPECT_EQ(r.left, x) << "position " << position + 1;
    EXPECT_EQ(r.top, y) << "position " << position + 1;
    EXPECT_EQ(r.right - r.left, width) << "position " << position + 1;
    EXPECT_EQ(r.bottom - r.top, height) << "position " << position + 1;
}

}  // namespace

TEST_F(LayoutDesigner, NewSpreadCascadesItsButtonsWithTheLastOnTop)
{
    static std::string help;
    // The help text is stored while run works through the steps, so it is compared only after run
    // has returned.
    new_spread("A title of forty-nine characters, all of them ..", "FIFTEEN.ZKS", "15", &help);
    next([](Ui& ui) {
        for (int i = 0; i < 15; i++) {
            ASSERT_NE(ButtonHandles[i], nullptr);
            // Each button lies 20 pixels right of and below the one before: the last, index 14,
            // starts at (480, 290).
            expect_button(i, 200 + 20 * i, 10 + 20 * i, 70, 129);
            EXPECT_EQ(ui.caption(ButtonHandles[i]), "card " + std::to_string(i + 1));
            EXPECT_EQ(GetDlgCtrlID(ButtonHandles[i]), 10 + i);
            EXPECT_EQ(GetWindowLongA(ButtonHandles[i], GWL_STYLE) & WS_BORDER, 0);
            EXPECT_EQ(horizontal[i], 0);
        }
        // Each later position lies over the one before it.
        EXPECT_EQ(button_at(ui, 485, 295), ButtonHandles[14]);
        // (225, 35) lies in both card 1, which spans (200, 10) to (270, 139), and card 2, which
        // starts at (220, 30), so it tells their order. (205, 15) lies in card 1 alone.
        EXPECT_EQ(button_at(ui, 225, 35), ButtonHandles[1]);
        EXPECT_EQ(button_at(ui, 205, 15), ButtonHandles[0]);
        EXPECT_EQ(ui.caption(main_window(ui)),
                  "Quorvale Zarkane V2.03 - A title of forty-nine characters, all of them ..");
    });
    EXPECT_EQ(run(IDNO), 1);
    EXPECT_EQ(help, Help);
}

TEST_F(LayoutDesigner, KeypadMovesTheSelectedPositionByTheJumpWidthInEightDirections)
{
    struct Move {
        int vk, dx, dy;
    };
    // Client y grows downwards, so 8 has a negative dy and 2 a positive one. The distance 7 is the
    // starting width of 5 after two presses of the plus key.
    const Move moves[] = {
        {VK_NUMPAD4, -7, 0}, {VK_NUMPAD6, 7, 0},  {VK_NUMPAD8, 0, -7}, {VK_NUMPAD2, 0, 7},
        {VK_NUMPAD9, 7, -7}, {VK_NUMPAD7, -7, -7}, {VK_NUMPAD3, 7, 7},  {VK_NUMPAD1, -7, 7},
    };
    new_spread("Moves", "MOVES.ZKS", "2");
    // (280, 150) is inside card 2, which ends at (290, 159), but beyond card 1, which ends at
    // (270, 139), so the click can only select index 1.
    next([](Ui& ui) { ui.click_client(main_window(ui), 280, 150); }, "a click on card 2");
    next([](Ui& ui) {
        EXPECT_EQ(ButtonAquired, 1);
        ButtonJumpWidth = 5;
        ui.keypad(VK_ADD);
        ui.keypad(VK_ADD);
    });
    for (const Move& m : moves) {
        next([m](Ui& ui) {
            // Cleared before each key, so the 1 found afterwards must come from that key and not
            // from an earlier move.
            SpreadChanged = 0;
            // Each direction starts again from (220, 30), or the moves would add up. Setting the
            // rectangle alone does not move the window, so place_position_button has to follow.
            CardRect[1] = {220, 30, 290, 159};
            place_position_button(1);
            ui.keypad(m.vk);
        });
        // The results are read in a step of their own, after the key sent by the previous one has
        // been handled.
        next([m](Ui&) {
            EXPECT_EQ(ButtonJumpWidth, 7);
            EXPECT_EQ(CardRect[1].left, 220 + m.dx) << m.vk;
            EXPECT_EQ(CardRect[1].right, 290 + m.dx) << m.vk;
            EXPECT_EQ(CardRect[1].top, 30 + m.dy) << m.vk;
            EXPECT_EQ(CardRect[1].bottom, 159 + m.dy) << m.vk;
            expect_button(1, 220 + m.dx, 30 + m.dy, 70, 129);
            // Card 1 is not selected and must stay where it was while card 2 moves.
            expect_button(0, 200, 10, 70, 129);
            EXPECT_EQ(SpreadChanged, 1) << m.vk;
        });
    }
    // Moves have no bounds: a button may leave the window.
    next([](Ui& ui) {
        CardRect[1] = {220, 30, 290, 159};
        ButtonJumpWidth = 50;
        // Five jumps of 50 make 250 pixels up and left: 220 - 250 = -30 and 30 - 250 = -220. The
        // size must survive the move out of view.
        for (int i = 0; i < 5; i++) ui.keypad(VK_NUMPAD7);
    });
    next([](Ui&) {
        EXPECT_EQ(CardRect[1].left, -30);
        EXPECT_EQ(CardRect[1].top, -220);
        expect_button(1, -30, -220, 70, 129);
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(LayoutDesigner, KeysBeforeAnyClickChangeOnlyTheEleventhSlot)
{
    new_spread("Early", "EARLY.ZKS", "2");
    next([](Ui& ui) {
        // Index 10 is the eleventh slot. This spread has two cards, so no button belongs to it and
        // a key can change just the stored rectangle.
        ButtonAquired = 10;
        ButtonJumpWidth = 5;
        // Four different values show which edge moved: with a jump of 5 down and right, left goes
        // from 1 to 6 and bottom from 4 to 9.
        CardRect[10] = {1, 2, 3, 4};
        ui.keypad(VK_NUMPAD3);
    });
    next([](Ui&) {
        EXPECT_EQ(CardRect[10].left, 6);
        EXPECT_EQ(CardRect[10].bottom, 9);
        // The move counts as a change to the spread even though no visible button moved.
        EXPECT_EQ(SpreadChanged, 1);
        expect_button(0, 200, 10, 70, 129);
        expect_button(1, 220, 30, 70, 129);
        // The slot still has no window, so moving it must neither need a handle nor create one.
        EXPECT_EQ(ButtonHandles[10], nullptr);
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(LayoutDesigner, JumpWidthIsReportedAndHeldBetweenOneAndFifty)
{
    static std::string texts[4];
    new_spread("Jumps", "JUMPS.ZKS", "1");
    next([](Ui& ui) {
        ButtonJumpWidth = 5;
        ui.keypad(VK_MULTIPLY);
    });
    answer_box("Button jump size..", IDOK, &texts[0]);
    next([](Ui& ui) {
        // Four presses take the width from 5 down to 1 without a message. The fifth, in the next
        // step, is the first to be refused.
        for (int i = 0; i < 4; i++) ui.keypad(VK_SUBTRACT);
    });
    next([](Ui& ui) {
        EXPECT_EQ(ButtonJumpWidth, 1);
        ui.keypad(VK_SUBTRACT);
    });
    answer_box("Button jump size changed..", IDOK, &texts[1]);
    next([](Ui& ui) {
        EXPECT_EQ(ButtonJumpWidth, 1);
        // Starting at 49 tests the upper limit from both sides: one press reaches 50 and is
        // accepted, the next leaves 50 and brings the message.
        ButtonJumpWidth = 49;
        ui.keypad(VK_ADD);
    });
    next([](Ui& ui) {
        EXPECT_EQ(ButtonJumpWidth, 50);
        ui.keypad(VK_ADD);
    });
    answer_box("Button jump size changed..", IDOK, &texts[2]);
    next([](Ui& ui) {
        EXPECT_EQ(ButtonJumpWidth, 50);
        ui.keypad(VK_MULTIPLY);
    });
    answer_box("Button jump size..", IDOK, &texts[3]);
    // The jump width is a setting of the designer and not of the spread, so neither changing it
    // nor asking for it marks the spread as changed.
    next([](Ui&) { EXPECT_EQ(SpreadChanged, 0); });
    // An answer to the save question is passed although SpreadChanged is still 0: this spread is
    // new. The test that edits a saved spread without changing it passes none.
    EXPECT_EQ(run(IDNO), 1);
    EXPECT_EQ(texts[0], "Button jump size has been set to 5 pixels per jump.");
    EXPECT_EQ(texts[1], "Cannot jump less than one pixel!");
    EXPECT_EQ(texts[2], "Cannot jump more than 50 pixels.");
    EXPECT_EQ(texts[3], "Button jump size has been set to 50 pixels per jump.");
}

TEST_F(LayoutDesigner, DraggingAButtonSelectsItAndMovesItWithThePointer)
{
    new_spread("Drag", "DRAG.ZKS", "2");
    next([](Ui& ui) {
        // The other card is selected beforehand, so finding 0 later proves that the press itself
        // changed the selection.
        ButtonAquired = 1;
        // Card 1 shows only left of and above card 2, which lies over it.
        const POINT from = client_to_screen(ui, 205, 15);
        ui.mouse_down(from.x, from.y);
        ui.move_mouse(from.x + 10, from.y + 4);
        ui.move_mouse(from.x + 300, from.y + 200);
    });
    next([](Ui& ui) {
        EXPECT_EQ(ButtonAquired, 0);
        // The button follows before the release. It was grabbed 5 pixels inside its corner, so
        // with the pointer at (505, 215) the corner is at (500, 210).
        expect_button(0, 500, 210, 70, 129);
        // The release point differs from the last move: (500, 205) less the grab offset of 5 puts
        // the corner at (495, 200), which shows that the final position counts.
        const POINT to = client_to_screen(ui, 205 + 295, 15 + 190);
        ui.move_mouse(to.x, to.y);
        ui.mouse_up(to.x, to.y);
    });
    next([](Ui& ui) {
        // The stored rectangle must agree with the window once the button is dropped, since it is
        // what later key moves start from.
        EXPECT_EQ(CardRect[0].left, 495);
        EXPECT_EQ(CardRect[0].top, 200);
        expect_button(0, 495, 200, 70, 129);
        expect_button(1, 220, 30, 70, 129);
        EXPECT_EQ(SpreadChanged, 1);
        EXPECT_EQ(ButtonAquired, 0);
        // The pointer moving on afterwards takes nothing along.
        const POINT away = client_to_screen(ui, 530, 260);
        // (530, 260) lies inside the dropped button, so a drag that had not ended would carry it
        // along. The key press then shows that card 1 is still the selected one.
        ui.move_mouse(away.x, away.y);
        ui.keypad(VK_NUMPAD6);
    });
    next([](Ui&) {
        // The test never sets the jump width, so the expected place is worked out from whatever
        // width is in force.
        expect_button(0, 495 + ButtonJumpWidth, 200, 70, 129);
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(LayoutDesigner, WhatAMovedButtonUncoversStaysWhite)
{
    // Static, so that the step lambdas can use it without capturing it, even though EXPECT_EQ
    // takes it by reference.
    static constexpr COLORREF White = RGB(255, 255, 255);
    const auto pixel = [](Ui& ui, int x, int y) {
        const POINT p = client_to_screen(ui, x, y);
        return ui.screen_pixel(p.x, p.y);
    };
    new_spread("White", "WHITE.ZKS", "2");
    // Card 2, at (220, 30) over card 1, dragged 300 right and 200 down.
    drag(250, 100, 300, 200);
    next([pixel](Ui& ui) {
        // The drag takes card 2 from (220, 30) to (520, 230). The first two points below lie in
        // its old place but right of card 1's edge at 270; the third lies on the way.
        expect_button(1, 520, 230, 70, 129);
        // Where card 2 lay, beside card 1, and where the drag passed.
        for (const POINT p : {POINT{280, 40}, POINT{285, 155}, POINT{400, 200}})
            EXPECT_EQ(pixel(ui, p.x, p.y), White) << p.x << "," << p.y;
        // Card 1, uncovered, is whole again; card 2 shows where it lies now.
        EXPECT_EQ(pixel(ui, 240, 130), GetSysColor(COLOR_BTNFACE));
        // (530, 350) is near the lower end of card 2's new place, which runs to (590, 359), so the
        // button must be drawn there in its full height.
        EXPECT_EQ(pixel(ui, 530, 350), GetSysColor(COLOR_BTNFACE));
        // This click selects card 1, so the key in the next step moves it by 50 both ways, from
        // (200, 10) to (250, 60). Keyboard moves must clean up behind them just as the drag does.
        ui.click_client(main_window(ui), 205, 15);
        ButtonJumpWidth = 50;
    });
    next([](Ui& ui) { ui.keypad(VK_NUMPAD3); });
    next([pixel](Ui& ui) {
        // The old and new places overlap from (250, 60) to (270, 139). The white points are chosen
        // in the old place outside that overlap.
        expect_button(0, 250, 60, 70, 129);
        for (const POINT p : {POINT{205, 15}, POINT{210, 130}, POINT{265, 40}})
            EXPECT_EQ(pixel(ui, p.x, p.y), White) << p.x << "," << p.y;
        // (260, 180) lies below the old bottom edge at 139, so the button colour there must come
        // from the new place.
        EXPECT_EQ(pixel(ui, 260, 180), GetSysColor(COLOR_BTNFACE));
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(LayoutDesigner, AClickWhosePointerJittersMovesNothingAndLeavingEditAsksNothing)
{
    // The file has to be in the folder before the picker opens, because edit_first_spread chooses
    // from what is listed.
    std::filesystem::copy_file(std::string(ZQ_FIXTURES) + "/spread_designed.zks", "SAVED.ZKS");
    edit_first_spread();
    next([](Ui& ui) {
        // Pressed on card 1, released two pixels away.
        const POINT from = client_to_screen(ui, 205, 15);
        // The pointer ends two pixels from the press in both directions. The press still selects
        // the card, but so small a movement must not become a drag or mark a change.
        ui.mouse_down(from.x, from.y);
        ui.move_mouse(from.x + 1, from.y + 1);
        ui.move_mouse(from.x + 2, from.y + 2);
        ui.mouse_up(from.x + 2, from.y + 2);
    });
    next([](Ui&) {
        EXPECT_EQ(ButtonAquired, 0);
        expect_button(0, 200, 10, 70, 129);
        EXPECT_EQ(SpreadChanged, 0);
    });
    // A save question would leave the program waiting on it, unanswered.
    EXPECT_EQ(run(), 1);
    // Equal bytes show that opening and leaving the spread did not rewrite the file in any way.
    EXPECT_EQ(file_bytes("SAVED.ZKS"), file_bytes(std::string(ZQ_FIXTURES) + "/spread_designed.zks"));
}

namespace {

// The parameter is the button that answers the save question, so one scenario covers both
// outcomes.
class SaveOnLeaving : public ProgramScenario, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(SaveOnLeaving, WritesTheDesignedSpreadOnYesAndNothingOnNo)
{
    new_spread("Saved", "SAVED.ZKS", "2");
    next([](Ui& ui) { ui.click_client(main_window(ui), 280, 150); }, "a click on card 2");
    next([](Ui& ui) {
        // With a width of 5, the next key takes card 2 from (220, 30) to (225, 35), the place that
        // the fixture holds for it.
        ButtonJumpWidth = 5;
        ui.keypad(VK_NUMPAD3);
        ui.keypad(VK_NUMPAD5);
    });
    // The meaning editor is open now and the main window is not waiting, so this step watches for
    // the dialog itself.
    h.when([](Ui& ui) { return ui.find_dialog(MEANING_EDITOR_DIALOG) != nullptr; },
           [](Ui& ui) {
               const HWND d = ui.find_dialog(MEANING_EDITOR_DIALOG);
               type_into(ui, d, 1199, "Line one");
               // Ctrl+Enter puts a line break into the text; Enter alone would accept the dialog
               // with only the first line.
               ui.key(VK_RETURN, platform::testing::Ctrl);
               ui.type("two");
               CheckDlgButton(d, 101, BST_CHECKED);
               ui.click_control(d, IDOK);
           },
           "the meaning editor");
    const int answer = GetParam();
    EXPECT_EQ(run(answer), 1);
    // The edit tests load this same fixture, so what is written and what is read back are held to
    // one format. On No, not even an empty file may remain.
    EXPECT_EQ(file_bytes("SAVED.ZKS"),
              answer == IDYES ? file_bytes(std::string(ZQ_FIXTURES) + "/spread_designed.zks") : "missing");
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveOnLeaving, ::testing::Values(IDYES, IDNO));

TEST_F(LayoutDesigner, EditShowsTheChosenSpreadAndSavesItOnlyWhenChanged)
{
    std::filesystem::copy_file(std::string(ZQ_FIXTURES) + "/spread_designed.zks", "SAVED.ZKS");
    edit_first_spread();
    next([](Ui& ui) {
        EXPECT_EQ(ui.caption(main_window(ui)), "Quorvale Zarkane V2.03 - Saved");
        expect_button(0, 200, 10, 70, 129);
        // A sideways card has its width and height exchanged, 129 by 70 instead of 70 by 129, and
        // is told apart by the border style checked below.
        expect_button(1, 225, 35, 129, 70);
        EXPECT_EQ(GetWindowLongA(ButtonHandles[0], GWL_STYLE) & WS_BORDER, 0);
        EXPECT_NE(GetWindowLongA(ButtonHandles[1], GWL_STYLE) & WS_BORDER, 0);
        EXPECT_EQ(ButtonHandles[2], nullptr);
        // In memory the line break is a single newline, while the file has a carriage return and
        // newline.
        EXPECT_STREQ(pm[1], "Line one\ntwo");
        EXPECT_STREQ(pm[0], "");
    });
    // Unchanged, it is left without a question: the driver would find the
    // program waiting on one.
    edit_first_spread();
    // The spread has been loaded a second time here. Selecting card 1 and setting the width
    // prepare the one change that makes saving necessary.
    next([](Ui& ui) {
        ui.click_client(main_window(ui), 205, 15);
        ButtonJumpWidth = 5;
    });
    // One jump of 5 downwards takes card 1 from y = 10 to y = 15, which is the only position
    // expected to differ in the saved file.
    next([](Ui& ui) { ui.keypad(VK_NUMPAD2); });
    EXPECT_EQ(run(IDYES), 1);
    const std::string saved = file_bytes("SAVED.ZKS");
    EXPECT_NE(saved.find("\r\ncard0x=200\r\ncard0y=15\r\nhorizontal0=0\r\ncard1x=225\r\ncard1y=35\r\nhorizontal1=1\r\n"),
              std::string::npos);
    // Saving turns the newline back into a carriage return and newline, and an asterisk ends the
    // meaning, which may run over several lines.
    EXPECT_NE(saved.find("\r\ncardmeaning1=Line one\r\ntwo*\r\n"), std::string::npos);
}

TEST_F(LayoutDesigner, UnreadableSpreadOnEditIsReportedOnceAndNeverSaved)
{
    // The driver's steps cannot capture; the count starts afresh at every run of the test.
    static int errors;
    errors = 0;
    choose(CMD_EDIT);
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) {
               // Closing the picker keeps the name it was opened with.
               std::snprintf(SpreadFilename, sizeof SpreadFilename, "%s", "GONE.ZKS");
               ui.alt_f4();
           },
           "the spread picker");
    h.when([](Ui& ui) { return ui.find_caption("GONE.ZKS") != nullptr; },
           [](Ui& ui) {
               const HWND box = ui.find_caption("GONE.ZKS");
               // Only the exact message is counted, so a box with other wording leaves the count
               // at 0 and fails the test at the end.
               if (ui.message_text(box) == "Error opening file") errors++;
               ui.key(VK_RETURN);
           },
           "the error box");
    next([](Ui& ui) {
        // The edit still counts as selected although the file could not be opened, so the absence
        // of buttons has to be checked separately.
        EXPECT_EQ(EditSpreadSelected, 1);
        for (HWND button : ButtonHandles) EXPECT_EQ(button, nullptr);
        // A key without any buttons on the window must be harmless, and must not lead to a save
        // question on leaving.
        ui.keypad(VK_NUMPAD6);
    });
    // No second box and no save question: the driver would find the program waiting.
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errors, 1);
    // Leaving must not create the file that could not be opened.
    EXPECT_FALSE(std::filesystem::exists("GONE.ZKS"));
}
