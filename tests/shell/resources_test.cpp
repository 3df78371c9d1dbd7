// The program's resources: every window it opens exists, and the details of
// the templates that the program's code relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "platform/messages.h"
#include "resources/dialog_ids.h"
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

const CursorTemplate* find_cursor(int id)
{
    for (const CursorTemplate& cursor : zarkane_resources().cursors)
        if (cursor.id == id)
            return &cursor;
    return nullptr;
}

}  // namespace

TEST(Resources, EveryDialogTheProgramOpensExistsOnceAndShowsItself)
{
    for (int id : {CARD_READING_DIALOG, SHUFFLE_DIALOG, MAIN_WINDOW_DIALOG, MEANING_EDITOR_DIALOG, SETUP_DIALOG,
                   SPREAD_PICKER_DIALOG, NEW_SPREAD_DIALOG, ONE_CARD_DIALOG}) {
        int copies = 0;
        for (const DialogTemplate& dialog : zarkane_resources().dialogs)
            copies += dialog.id == id;
        ASSERT_EQ(copies, 1) << "dialog " << id;
        const DialogTemplate& dialog = *find_dialog(id);
        // The dialog runner never shows a window itself.
        EXPECT_TRUE(dialog.style & WS_VISIBLE) << "dialog " << id;
        // Alt+F4 reaches every window as its close command.
        EXPECT_TRUE(dialog.style & WS_SYSMENU) << "dialog " << id;
        EXPECT_TRUE(dialog.style & DS_SETFONT) << "dialog " << id;
        ASSERT_NE(dialog.fontName, nullptr) << "dialog " << id;
        EXPECT_GT(dialog.pointSize, 0) << "dialog " << id;
    }
}

TEST(Resources, MainWindowHasItsMenuAndResourceCaption)
{
    const DialogTemplate* main_window = find_dialog(MAIN_WINDOW_DIALOG);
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
            // HTMLise until a reading is laid out, Open Report until a report exists.
            EXPECT_EQ(item.grayed, item.id == 907 || item.id == 908) << item.text;
            for (int command : {3, 901, 902, 903, 905, 906, 907, 908, 909})
                commands_found += item.id == command;
        }
    EXPECT_EQ(commands_found, 9);
}

TEST(Resources, SetupDialogEditFieldComesBeforeTheButtonSharingItsId)
{
    const DialogTemplate* setup = find_dialog(SETUP_DIALOG);
    ASSERT_NE(setup, nullptr);
    std::string classes_with_101;
    for (const DialogControlTemplate& control : setup->controls)
        if (control.id == 101)
            classes_with_101 += std::string(control.className) + " ";
    EXPECT_EQ(classes_with_101, "EDIT BUTTON ");
}

TEST(Resources, ShuffleDialogTextKeepsItsTwoBlanks)
{
    const DialogTemplate* shuffle = find_dialog(SHUFFLE_DIALOG);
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
    const DialogTemplate* reading = find_dialog(CARD_READING_DIALOG);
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

TEST(Resources, EveryPointerIsWholeAndItsHotSpotLiesOnThePicture)
{
    const struct {
        int first, last, hotX, hotY;
    } pointers[] = {{1, 15, 9, 15}, {16, 16, 7, 11}, {18, 18, 7, 11}, {19, 19, 12, 14}};
    for (const auto& group : pointers)
        for (int id = group.first; id <= group.last; ++id) {
            const CursorTemplate* pointer = find_cursor(id);
            ASSERT_NE(pointer, nullptr) << "pointer " << id;
            EXPECT_EQ(pointer->hotX, group.hotX) << "pointer " << id;
            EXPECT_EQ(pointer->hotY, group.hotY) << "pointer " << id;
            ASSERT_EQ(pointer->rows.size(), 32u) << "pointer " << id;
            for (const char* row : pointer->rows) {
                ASSERT_EQ(std::strlen(row), 32u) << "pointer " << id;
                EXPECT_EQ(std::strspn(row, ".#o~"), 32u) << "pointer " << id << ": " << row;
            }
            EXPECT_NE(pointer->rows[group.hotY][group.hotX], '.') << "pointer " << id;
        }
}

TEST(Resources, NumberPointersAreFramedAndAllDifferent)
{
    std::set<std::string> pictures;
    for (int id = 1; id <= 15; ++id) {
        const CursorTemplate* pointer = find_cursor(id);
        ASSERT_NE(pointer, nullptr) << "pointer " << id;
        ASSERT_EQ(pointer->rows.size(), 32u) << "pointer " << id;
        const auto pixel = [&](int x, int y) { return pointer->rows[y][x]; };
        // The frame is 20 pixels wide and 29 high at the top left.
        EXPECT_EQ(pixel(0, 0), '~') << "pointer " << id;
        EXPECT_EQ(pixel(19, 28), '~') << "pointer " << id;
        EXPECT_EQ(pixel(20, 0), '.') << "pointer " << id;
        EXPECT_EQ(pixel(0, 29), '.') << "pointer " << id;
        std::string picture;
        for (const char* row : pointer->rows)
            picture += row;
        EXPECT_TRUE(pictures.insert(picture).second) << "pointer " << id << " repeats another";
    }
}

TEST(Resources, IconsMatchTheirSizeAndPalette)
{
    const struct {
        int id, size;
        size_t maxColours;
    } icons[] = {{1, 64, 256}, {2, 32, 16}};
    for (const auto& expected : icons) {
        const IconTemplate* icon = nullptr;
        for (const IconTemplate& candidate : zarkane_resources().icons)
            if (candidate.id == expected.id)
                icon = &candidate;
        ASSERT_NE(icon, nullptr) << "icon " << expected.id;
        EXPECT_EQ(icon->width, expected.size);
        EXPECT_EQ(icon->height, expected.size);
        EXPECT_LE(icon->palette.size(), expected.maxColours) << "icon " << expected.id;
        std::string keys = " ";
        for (const IconPaletteEntry& entry : icon->palette) {
            EXPECT_EQ(keys.find(entry.key), std::string::npos) << "icon " << expected.id << " key " << entry.key;
            keys += entry.key;
        }
        ASSERT_EQ(icon->rows.size(), static_cast<size_t>(expected.size)) << "icon " << expected.id;
        for (const char* row : icon->rows) {
            ASSERT_EQ(std::strlen(row), static_cast<size_t>(expected.size)) << "icon " << expected.id;
            EXPECT_EQ(std::strspn(row, keys.c_str()), std::strlen(row)) << "icon " << expected.id << ": " << row;
        }
    }
}
