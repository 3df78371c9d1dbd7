// Push buttons, check boxes, group boxes and statics: what they tell their
// dialog, and a static's new text on screen without any message read.
#include "tests/platform/controls_fixture.h"

namespace {

using namespace platform;
using controls_fixture::Command;
using controls_fixture::commands;
using controls_fixture::checks_seen;

constexpr int PUSH = 10;
constexpr int CHECK = 11;
constexpr int GROUP = 12;
constexpr int TEXT = 13;

class ButtonsTest : public controls_fixture::ControlsTest {
protected:
    void SetUp() override
    {
        open({
            {"BUTTON", "&Push", PUSH, 10, 10, 60, 14, WS_TABSTOP},
            {"BUTTON", "Check", CHECK, 10, 30, 60, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
            {"BUTTON", "Group", GROUP, 100, 10, 80, 60, BS_GROUPBOX},
            {"STATIC", "Static", TEXT, 10, 50, 60, 20, SS_LEFT},
        });
    }
};

TEST_F(ButtonsTest, ButtonsSendOnlyClickedAndStaticsNothing)
{
    // Keys go to the focus of the moment they are given, so each action is handled before the next.
    ui().click_control(dialog, PUSH);
    pump();
    ui().click_control(dialog, CHECK);
    pump();
    ui().key(VK_SPACE);  // the check box has the focus since its click
    pump();
    ui().click_control(dialog, GROUP);
    ui().click_control(dialog, TEXT);
    pump();

    const std::vector<Command> expected = {{PUSH, BN_CLICKED}, {CHECK, BN_CLICKED}, {CHECK, BN_CLICKED}};
    EXPECT_EQ(commands(), expected);
    // The box toggles before its parent hears of the click.
    EXPECT_EQ(checks_seen(), (std::vector<UINT>{0, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(GetFocus(), item(CHECK));
}

TEST_F(ButtonsTest, ReleaseOutsideTheButtonIsNoClick)
{
    const POINT inside = on(PUSH, 5, 5);
    const POINT outside = on(PUSH, -20, 5);
    ui().mouse_down(inside.x, inside.y);
    ui().move_mouse(outside.x, outside.y);
    ui().mouse_up(outside.x, outside.y);
    pump();
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(GetFocus(), item(PUSH));  // a press alone takes the focus
}

TEST_F(ButtonsTest, SpaceClicksPushButtonAndSetCheckIsSilent)
{
    SetFocus(item(PUSH));
    ui().key(VK_SPACE);
    CheckDlgButton(dialog, CHECK, BST_CHECKED);
    pump();
    EXPECT_EQ(commands(), (std::vector<Command>{{PUSH, BN_CLICKED}}));
    EXPECT_EQ(IsDlgButtonChecked(dialog, CHECK), BST_CHECKED);
}

TEST_F(ButtonsTest, StaticShowsNewTextWithoutReadingMessages)
{
    RECT client;
    GetClientRect(item(TEXT), &client);
    auto dark_pixels = [&] {
        int count = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) {
                const POINT p = on(TEXT, x, y);
                if (GetRValue(ui().screen_pixel(p.x, p.y)) < 96)
                    ++count;
            }
        return count;
    };
    SetDlgItemTextA(dialog, TEXT, "");
    EXPECT_EQ(dark_pixels(), 0);
    SetDlgItemTextA(dialog, TEXT, "Now Spreading the Deck");
    EXPECT_GT(dark_pixels(), 20);
}

}  // namespace
