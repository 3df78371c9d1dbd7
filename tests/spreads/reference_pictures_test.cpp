// Reference pictures of every window the program shows: each dialog, the
// message box shapes, a reading laid out on the main window and the designer
// after a drag and a keypad move, rendered on the virtual clock with a deck
// of marked pictures and compared pixel for pixel (scripts/approve-pictures).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "message_box_shapes.h"
#include "reference_pictures.h"
#include "resources/resources.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "shell/startup.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;

namespace {

// Card pictures whose way up shows: a face in the card's own colour with a
// dark band at its top and a white mark in its top left corner.
void write_marked_deck(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    for (int card = 1; card <= 78; ++card) {
        const COLORREF face = RGB(60 + card * 2, 200 - card, 100 + (card * 37) % 150);
        const auto colour = [face](int x, int y) {
            if (y >= 4 && y < 14 && x >= 4 && x < 14) return RGB(255, 255, 255);
            if (y < 20) return RGB(40, 40, 40);
            return face;
        };
        test_bmp::write_bmp(folder + "/" + std::to_string(card) + ".bmp", test_bmp::picture(70, 129, colour));
    }
}

class ReferencePictures : public ProgramScenario {
protected:
    ReferencePictures() { write_marked_deck("images"); }

    // Takes the picture of the window found by its template or caption at its
    // first wait, then acts on it.
    void picture_of_dialog(int templateId, const std::string& name, std::function<void(Ui&, HWND)> act)
    {
        h.when([templateId](Ui& ui) { return ui.find_dialog(templateId) != nullptr; },
               [templateId, name, act](Ui& ui) {
                   const HWND d = ui.find_dialog(templateId);
                   expect_reference_picture(ui, d, name);
                   act(ui, d);
               },
               name);
    }
    void picture_of_box(const std::string& caption, const std::string& name, int button)
    {
        h.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
               [caption, name, button](Ui& ui) {
                   const HWND box = ui.find_caption(caption);
                   expect_reference_picture(ui, box, name);
                   ui.click_control(box, button);
               },
               name);
    }
};

}  // namespace

TEST_F(ReferencePictures, TheDesignerItsDialogsAndItsBoxes)
{
    choose(CMD_NEW);
    picture_of_dialog(NEW_SPREAD_DIALOG, "new_spread_dialog", [](Ui& ui, HWND d) {
        type_into(ui, d, 101, "Pictures");
        type_into(ui, d, 102, "PICTURES.ZKS");
        type_into(ui, d, 103, "3");
        ui.click_control(d, IDOK);
    });
    picture_of_box("Important information about creating your spread...", "message_box_designer_help", IDOK);
    // Card 3 dragged right and down, then card 1 moved by the keypad.
    drag(270, 120, 300, 200);
    next([](Ui& ui) { ui.click_client(main_window(ui), 205, 15); });
    next([](Ui& ui) { ui.keypad(VK_NUMPAD3); });
    next([](Ui& ui) { expect_reference_picture(ui, main_window(ui), "designer_after_drag_and_keypad"); });
    next([](Ui& ui) { ui.keypad(VK_NUMPAD5); });
    picture_of_dialog(MEANING_EDITOR_DIALOG, "meaning_editor", [](Ui& ui, HWND d) { ui.click_control(d, 3); });
    choose(CMD_EXIT);
    picture_of_box("Save..", "message_box_yes_no_question", IDNO);
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
}

TEST_F(ReferencePictures, AReadingOfSidewaysAndReversedCardsAndItsDialogs)
{
    std::ofstream("THREE.ZKS", std::ios::binary)
        << "version=2030\r\ntitle=Three\r\ncardmeaning0=Where you stand*\r\ncardmeaning1=What crosses you*\r\n"
           "cardmeaning2=What lies ahead*\r\ncard0x=100\r\ncard0y=100\r\ncard1x=300\r\ncard1y=100\r\nhorizontal1=1\r\n"
           "card2x=500\r\ncard2y=100\r\nNumCards=3\r\n";
    choose(CMD_RUN);
    picture_of_dialog(SPREAD_PICKER_DIALOG, "spread_picker", [](Ui& ui, HWND d) { ui.click_control(d, IDOK); });
    picture_of_dialog(SHUFFLE_DIALOG, "shuffle_dialog", [](Ui& ui, HWND) { ui.key(VK_RETURN); });
    next([](Ui& ui) {
        // The shuffle's draw decides which way up each card lies; the picture
        // wants one of each, so the first card is turned and the window repainted.
        usd[0] = 1;
        usd[1] = 0;
        usd[2] = 0;
        InvalidateRect(main_window(ui), nullptr, TRUE);
    });
    next([](Ui& ui) { expect_reference_picture(ui, main_window(ui), "main_window_reading"); });
    next([](Ui& ui) { ui.click_client(main_window(ui), 130, 150); });
    picture_of_dialog(CARD_READING_DIALOG, "card_reading_dialog_reversed",
                      [](Ui& ui, HWND d) { ui.click_control(d, 106); });
    next([](Ui& ui) { ui.click_client(main_window(ui), 530, 150); });
    picture_of_dialog(CARD_READING_DIALOG, "card_reading_dialog_upright",
                      [](Ui& ui, HWND d) { ui.click_control(d, 106); });
    // The keyboard's focus frame round the reversed first card.
    next([](Ui& ui) { ui.key('1'); });
    next([](Ui& ui) { expect_reference_picture(ui, main_window(ui), "main_window_reading_focus"); });
    EXPECT_EQ(run(), 1);
}

TEST_F(ReferencePictures, TheCardOfTheDayAndTheSetupDialog)
{
    picture_of_dialog(ONE_CARD_DIALOG, "one_card_draw", [](Ui& ui, HWND d) { ui.close(d); });
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "1_card_draw", 1), 0);
    picture_of_dialog(SETUP_DIALOG, "setup_dialog", [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); });
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "ZarkaneSetup", 1), 0);
}

TEST_F(ReferencePictures, EveryShapeOfMessageBox)
{
    for (const MessageBoxShape& s : MESSAGE_BOX_SHAPES) {
        picture_of_box("Shape", s.name, s.button);
        EXPECT_EQ(MessageBoxA(nullptr, MESSAGE_BOX_SHAPE_TEXT, "Shape", s.flags), s.button) << s.name;
    }
}

// Where the desktop draws no frames (weston, GNOME on Wayland), each window
// shows the frame and caption the layer draws: the active "Save.." box, and
// behind it the maximised main window's caption, inactive, with its icon and
// its minimise, restore and close boxes.
TEST_F(ReferencePictures, CaptionsWhereTheDesktopDrawsNone)
{
    h.display().set_host_draws_frames(false);
    new_spread("Framed", "FRAMED.ZKS", "1");
    choose(CMD_EXIT);
    h.when([](Ui& ui) { return ui.find_caption("Save..") != nullptr; },
           [](Ui& ui) {
               const HWND box = ui.find_caption("Save..");
               expect_reference_picture(ui, box, "own_frame_save_box");
               expect_reference_picture(ui, main_window(ui), "own_frame_main_window");
               ui.click_control(box, IDNO);
           },
           "the save question");
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
}
