// The program's resources: every window it opens exists, and the details of
// the templates that the program's code relies on.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/messages.h"
#include "resources/resources.h"

using namespace platform;

namespace {

const DialogTemplate* find_dialog(int id)
{
    for (const DialogTemplate& dialog : zarkane_resources().dialogs)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}

}  // namespace

TEST(Resources, EveryDialogTheProgramOpensExistsOnceAndShowsItself)
{
    for (int id : {2, 3, 5, 6, 7, 8, 10, 12}) {
        int copies = 0;
        for (const DialogTemplate& dialog : zarkane_resources().dialogs)
            copies += dialog.id == id;
        ASSERT_EQ(copies, 1) << "dialog " << id;
        const DialogTemplate& dialog = *find_dialog(id);
        // The dialog runner never shows a window itself.
        EXPECT_TRUE(dialog.style & WS_VISIBLE) << "dialog " << id;
        EXPECT_TRUE(dialog.style & DS_SETFONT) << "dialog " << id;
        ASSERT_NE(dialog.fontName, nullptr) << "dialog " << id;
        EXPECT_GT(dialog.pointSize, 0) << "dialog " << id;
    }
}

TEST(Resources, MainWindowHasItsMenuAndResourceCaption)
{
    const DialogTemplate* main_window = find_dialog(5);
    ASSERT_NE(main_window, nullptr);
    EXPECT_STREQ(main_window->caption, "Quorvale Zarkane V2.0");
    EXPECT_TRUE(main_window->controls.empty());
    ASSERT_EQ(main_window->menuId, 1);

    ASSERT_EQ(zarkane_resources().menus.size(), 1u);
    const MenuTemplate& menu = zarkane_resources().menus[0];
    EXPECT_EQ(menu.id, 1);
    int commands_found = 0;
    for (const MenuPopupTemplate& popup : menu.popups)
        for (const MenuItemTemplate& item : popup.items) {
            if (item.text == nullptr)
                continue;
            EXPECT_EQ(item.grayed, item.id == 907) << item.text;
            for (int command : {3, 901, 902, 903, 905, 907})
                commands_found += item.id == command;
        }
    EXPECT_EQ(commands_found, 6);
}

TEST(Resources, SetupDialogEditFieldComesBeforeTheButtonSharingItsId)
{
    const DialogTemplate* setup = find_dialog(7);
    ASSERT_NE(setup, nullptr);
    std::string classes_with_101;
    for (const DialogControlTemplate& control : setup->controls)
        if (control.id == 101)
            classes_with_101 += std::string(control.className) + " ";
    EXPECT_EQ(classes_with_101, "EDIT BUTTON ");
}

TEST(Resources, ShuffleDialogTextKeepsItsTwoBlanks)
{
    const DialogTemplate* shuffle = find_dialog(3);
    ASSERT_NE(shuffle, nullptr);
    ASSERT_EQ(shuffle->controls.size(), 1u);
    const DialogControlTemplate& text = shuffle->controls[0];
    EXPECT_EQ(text.id, -1);
    EXPECT_STREQ(text.className, "STATIC");
    EXPECT_EQ(text.style & SS_TYPEMASK, SS_CENTER);
    EXPECT_STREQ(text.text,
                 "Put all thoughts and desires other than your specific question out of your mind.  "
                 "Think about your question whilst the deck is spread.");
}

TEST(Resources, CardReadingDialogHasItsTextsFramesAndButton)
{
    const DialogTemplate* reading = find_dialog(2);
    ASSERT_NE(reading, nullptr);
    const struct {
        int id;
        const char* className;
        DWORD type;
    } expected[] = {
        {114, "STATIC", SS_LEFT},
        {115, "STATIC", SS_LEFT},
        {-1, "BUTTON", BS_GROUPBOX},
        {-1, "BUTTON", BS_GROUPBOX},
        {106, "BUTTON", BS_PUSHBUTTON},
    };
    ASSERT_EQ(reading->controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const DialogControlTemplate& control = reading->controls[i];
        EXPECT_EQ(control.id, expected[i].id) << "control " << i;
        EXPECT_STREQ(control.className, expected[i].className) << "control " << i;
        EXPECT_EQ(control.style & BS_TYPEMASK, expected[i].type) << "control " << i;
    }
}
