// The layout designer without a mouse or a keypad: Tab and Shift+Tab select
// the positions in turn, the arrow keys and their block (and the keypad with
// Num Lock off) move the selected one as the keypad's digits in their places,
// and the focus comes back to it when the meaning editor closes.
#include <gtest/gtest.h>

#include <string>

#include "platform/api.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;
using platform::testing::NoMods;
using platform::testing::Shift;

namespace {

using DesignerKeyboard = ProgramScenario;

}  // namespace

TEST_F(DesignerKeyboard, TabAndShiftTabSelectThePositionsInTurnAsAClickDoes)
{
    struct Press {
        unsigned mods;
        int selected;
    };
    const Press presses[] = {{NoMods, 0}, {NoMods, 1}, {Shift, 0}, {Shift, 2}, {NoMods, 0}};
    new_spread("Tabs", "TABS.ZKS", "3");
    for (const Press& p : presses) {
        next([p](Ui& ui) { ui.key(VK_TAB, p.mods); });
        next([p](Ui& ui) {
            EXPECT_EQ(ButtonAquired, p.selected);
            EXPECT_EQ(ui.focus(), ButtonHandles[p.selected]);
        });
    }
    // The keypad moves the position Tab selected.
    next([](Ui& ui) {
        ButtonJumpWidth = 5;
        ui.keypad(VK_NUMPAD6);
    });
    next([](Ui&) {
        EXPECT_EQ(CardRect[0].left, 205);
        EXPECT_EQ(CardRect[1].left, 220);
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(DesignerKeyboard, ArrowsTheirBlockAndTheKeypadWithNumLockOffMoveAsTheDigitsInTheirPlaces)
{
    struct Move {
        int vk;
        bool keypad;  // pressed on the keypad, with Num Lock off
        int dx, dy;
    };
    const Move moves[] = {
        {VK_HOME, false, -5, -5}, {VK_UP, false, 0, -5},     {VK_PRIOR, false, 5, -5}, {VK_LEFT, false, -5, 0},
        {VK_RIGHT, false, 5, 0},  {VK_END, false, -5, 5},    {VK_DOWN, false, 0, 5},   {VK_NEXT, false, 5, 5},
        {VK_NUMPAD7, true, -5, -5}, {VK_NUMPAD8, true, 0, -5}, {VK_NUMPAD3, true, 5, 5},
    };
    new_spread("Arrows", "ARROWS.ZKS", "2");
    next([](Ui& ui) {
        ui.key(VK_TAB);
        ui.key(VK_TAB);
    });
    for (const Move& m : moves) {
        next([m](Ui& ui) {
            ButtonJumpWidth = 5;
            CardRect[1] = {220, 30, 290, 159};
            place_position_button(1);
            if (m.keypad) {
                ui.set_num_lock(false);
                ui.keypad(m.vk);
            } else {
                ui.key(m.vk);
            }
        });
        next([m](Ui& ui) {
            EXPECT_EQ(CardRect[1].left, 220 + m.dx) << m.vk;
            EXPECT_EQ(CardRect[1].top, 30 + m.dy) << m.vk;
            EXPECT_EQ(CardRect[0].left, 200) << m.vk;
            // The focus stays on the moved position's button.
            EXPECT_EQ(ui.focus(), ButtonHandles[1]) << m.vk;
        });
    }
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(DesignerKeyboard, TheFocusComesBackToTheSelectedPositionWhenTheMeaningEditorCloses)
{
    new_spread("Meanings", "MEANINGS.ZKS", "3");
    next([](Ui& ui) {
        ui.key(VK_TAB);
        ui.key(VK_TAB);
    });
    // The keypad's 5 with Num Lock off, its Clear key, opens the editor too;
    // the meaning is typed into it and Enter accepts it.
    next([](Ui& ui) {
        ui.set_num_lock(false);
        ui.keypad(VK_NUMPAD5);
    });
    h.when([](Ui& ui) { return ui.find_dialog(MEANING_EDITOR_DIALOG) != nullptr; },
           [](Ui& ui) {
               ui.type("The way ahead");
               ui.key(VK_RETURN);
           },
           "the meaning editor");
    next([](Ui& ui) {
        EXPECT_STREQ(pm[1], "The way ahead");
        EXPECT_EQ(ButtonAquired, 1);
        EXPECT_EQ(ui.focus(), ButtonHandles[1]);
        ButtonJumpWidth = 5;
        ui.key(VK_DOWN);
    });
    next([](Ui&) {
        EXPECT_EQ(CardRect[1].top, 35);
        EXPECT_EQ(CardRect[2].top, 50);
    });
    EXPECT_EQ(run(IDNO), 1);
}

TEST_F(DesignerKeyboard, ThePositionKeptFromTheLastStayShowsTheFocusWhenTheDesignerOpens)
{
    next([](Ui&) { ButtonAquired = 1; });
    new_spread("Again", "AGAIN.ZKS", "3");
    next([](Ui& ui) {
        EXPECT_EQ(ui.focus(), ButtonHandles[1]);
        ui.key(VK_TAB);
    });
    next([](Ui& ui) { EXPECT_EQ(ui.focus(), ButtonHandles[2]); });
    EXPECT_EQ(run(IDNO), 1);
}
