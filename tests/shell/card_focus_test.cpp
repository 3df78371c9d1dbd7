// A reading from the keyboard alone: Tab, Shift+Tab, the arrows and the
// digits move the focus over the laid-out cards, Enter and Space open the
// focused card's dialog as a click does, and the dotted frame shows the focus
// once the keyboard has been used, back on the same card after the dialog.
#include "shell/card_focus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cards/card_reading_dialog.h"
#include "platform/api.h"
#include "scenario_support.h"
#include "shell/main_window.h"

using namespace platform;
using namespace shell_test;

namespace {

// A cross of four cards: the middle, one to its right, one above it and one
// to its left, the right-hand one lying sideways.
const POINT Places[] = {{300, 200}, {420, 230}, {300, 40}, {160, 200}};
const char* const Meanings[] = {"The middle", "The right", "Above", "The left"};

class CardFocusTest : public ProgramScenario {
protected:
    CardFocusTest()
    {
        write_deck("images", 70, 129);
        std::ofstream spread("CROSS.ZKS", std::ios::binary);
        spread << "version=2030\r\ntitle=Cross\r\nNumCards=4\r\nhorizontal1=1\r\n";
        for (int i = 0; i < 4; ++i) {
            spread << "cardmeaning" << i << "=" << Meanings[i] << "*\r\ncard" << i << "x=" << Places[i].x << "\r\ncard"
                   << i << "y=" << Places[i].y << "\r\n";
        }
    }

    // Spread > Run, the picker's OK and the shuffle's Enter: the cross laid out.
    void lay_out_cross()
    {
        choose(CMD_RUN);
        h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
               [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDOK); }, "the picker");
        h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); },
               "the shuffle");
    }

    // The key given on the main window opens the card reading dialog, whose
    // position text is kept; Enter closes it.
    void open_with(int vk)
    {
        next([vk](Ui& ui) { ui.key(vk); }, "the key that opens a card");
        h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
               [this](Ui& ui) {
                   opened.push_back(ui.text(ui.find_dialog(CARD_READING_DIALOG), 114));
                   ui.key(VK_RETURN);
               },
               "the card reading dialog");
    }

    std::vector<std::string> opened;
};

// The frame's top left corner lies two pixels above and left of the
// picture: black there, white beside it.
bool frame_round(Ui& ui, int position)
{
    const POINT corner = client_to_screen(ui, Places[position].x - 2, Places[position].y - 2);
    return ui.screen_pixel(corner.x, corner.y) == RGB(0, 0, 0) &&
           ui.screen_pixel(corner.x + 1, corner.y) == RGB(255, 255, 255);
}

}  // namespace

TEST_F(CardFocusTest, TabAndEnterOpenEveryCardInTurnAndTheFocusComesBackToIt)
{
    static std::vector<int> focusAfter;
    lay_out_cross();
    next([](Ui& ui) {
        EXPECT_EQ(CardFocus, 0);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(frame_round(ui, i)) << "no frame before a key, card " << i + 1;
    });
    open_with(VK_RETURN);
    for (int i = 1; i < 4; ++i) {
        next([](Ui& ui) {
            focusAfter.push_back(CardFocus);
            EXPECT_EQ(ui.focus(), main_window(ui));
            EXPECT_TRUE(frame_round(ui, CardFocus)) << "card " << CardFocus + 1;
            ui.key(VK_TAB);
        });
        open_with(VK_RETURN);
    }
    // Tab goes round to the first card, Shift+Tab back to the last; Space opens too.
    next([](Ui& ui) { ui.key(VK_TAB); });
    next([](Ui& ui) {
        EXPECT_EQ(CardFocus, 0);
        ui.key(VK_TAB, platform::testing::Shift);
    });
    open_with(VK_SPACE);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(focusAfter, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(opened, (std::vector<std::string>{"The middle", "The right", "Above", "The left", "The left"}));
}

TEST_F(CardFocusTest, DigitsJumpAndArrowsGoToTheNearestCardTheirWay)
{
    struct Move {
        int from;
        int vk;
        int to;
    };
    const Move moves[] = {
        {0, '3', 2},         {2, VK_NUMPAD2, 1}, {1, '9', 1},        // a digit past the last card stays
        {0, VK_RIGHT, 1},    {0, VK_UP, 2},      {0, VK_LEFT, 3},    {0, VK_DOWN, 0},  // nothing below
        {1, VK_LEFT, 0},     {1, VK_UP, 2},      {2, VK_DOWN, 0},    {3, VK_RIGHT, 0}, {3, VK_LEFT, 3},
    };
    lay_out_cross();
    next([](Ui& ui) { ui.set_num_lock(true); });
    for (const Move& m : moves) {
        next([m](Ui& ui) {
            CardFocus = m.from;
            if (m.vk == VK_NUMPAD2) {
                ui.keypad(m.vk);
            } else {
                ui.key(m.vk);
            }
        });
        next([m](Ui& ui) {
            EXPECT_EQ(CardFocus, m.to) << "from " << m.from + 1 << " by key " << m.vk;
            EXPECT_TRUE(frame_round(ui, m.to)) << "from " << m.from + 1 << " by key " << m.vk;
        });
    }
    EXPECT_EQ(run(), 1);
}

TEST_F(CardFocusTest, AClickedCardKeepsTheFocusAndTheFrameOutlastsTheRepaintTimer)
{
    lay_out_cross();
    next([](Ui& ui) { ui.key('4'); });
    next([](Ui& ui) { ui.click_client(main_window(ui), Places[2].x + 30, Places[2].y + 60); });
    h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
           [](Ui& ui) { ui.key(VK_ESCAPE); }, "the card reading dialog");
    next([](Ui& ui) { ui.advance(4500); });
    next([](Ui& ui) {
        EXPECT_EQ(CardFocus, 2);
        EXPECT_TRUE(frame_round(ui, 2));
        EXPECT_FALSE(frame_round(ui, 3));
    });
    EXPECT_EQ(run(), 1);
}
