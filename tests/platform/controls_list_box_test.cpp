// List boxes made at run time, as the spread picker makes its own: lines,
// selection by mouse and keys, scrolling, height in whole lines, and which
// notifications reach the dialog.
#include <string>

#include "platform/backend/input.h"
#include "tests/platform/controls_fixture.h"

namespace {

using namespace platform;
using controls_fixture::Command;
using controls_fixture::commands;

constexpr int LIST = 104;

// The dialog opens with just a button, and each test adds its list as a child window, so the
// list's notifications reach the same recording procedure as those of template controls. Tests act
// by mouse or key, pump, then ask the list for its selection.
class ListBoxTest : public controls_fixture::ControlsTest {
protected:
    // The button is where the focus goes when a test takes it from the list.
    void SetUp() override { open({{"BUTTON", "OK", IDOK, 150, 120, 40, 14, WS_TABSTOP}}); }

    HWND make_list(DWORD style, int height, std::initializer_list<const char*> lines, int id = LIST)
    {
        // For a child window the menu argument carries its id, which item() and on() look up.
        // Sizes here are pixels, not dialog units: the list ends at 210 across, clear of the
        // button at 150 * 1.5 = 225.
        const HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | style, 10,
                                          10, 200, height, dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                          nullptr, nullptr);
        for (const char* line : lines)
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        return list;
    }
    // A line is as high as the system font's text, which a list without a font uses.
    int row_height(HWND list)
    {
        const HDC hdc = GetDC(list);
        SIZE size;
        GetTextExtentPoint32A(hdc, "Ag", 2, &size);
        ReleaseDC(list, hdc);
        return size.cy;
    }
    void click_at(int y)
    {
        // y counts from the top of the list's client area, which includes the 2-pixel border;
        // callers add that themselves.
        const POINT p = on(LIST, 20, y);
        ui().click(p.x, p.y);
        pump();
        ui().advance(1000);  // no double click
    }
    void press(int vk)
    {
        ui().key(vk);
        pump();
    }
};

TEST_F(ListBoxTest, SelectsByClickAndArrowsAndTellsOnlyFocusWithoutNotify)
{
    const HWND list = make_list(0, 200, {"Celtic Cross", "Horseshoe", "Three & Three", "Star"});
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);

    const int row = row_height(list);
    ASSERT_GT(row, 0);
    commands().clear();
    click_at(2 + row * 2 + row / 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
    press(VK_DOWN);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);
    // Down on the last line stays there instead of wrapping to the first.
    press(VK_DOWN);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);
    press(VK_UP);
    press(VK_UP);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);

    char text[32] = {};
    // The & counts as an ordinary character: 5 + 3 + 5 = 13.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 13);
    EXPECT_EQ(std::string(text), "Three & Three");
    EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 0, 0), 12);
    EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 4, 0), LB_ERR);

    SetFocus(item(IDOK));
    // The click brought the focus and SetFocus() took it away. The selection changes between them
    // go unreported because the list lacks LBS_NOTIFY.
    EXPECT_EQ(commands(), (std::vector<Command>{{LIST, LBN_SETFOCUS}, {LIST, LBN_KILLFOCUS}}));
}

TEST_F(ListBoxTest, KeysAndTypedLettersMoveTheSelectionFromTheFocusFramesLine)
{
    const HWND list = make_list(0, 120, {"Celtic Cross", "Horseshoe", "Hexagram", "Star", "celestial", "Pyramid",
                                         "Wheel", "Tree", "Seven", "Eight", "Nine", "Ten"});
    RECT rect;
    GetClientRect(list, &rect);
    const int rows = (rect.bottom - 4) / row_height(list);
    ASSERT_GT(rows, 2);
    ASSERT_LT(rows, 10);
    struct Case {
        int from;  // the selection before the key; -1 none, the frame then on the first line
        int vk;    // a key, or a typed character when 'a'..'z'
        int to;
    };
    const Case cases[] = {
        {-1, VK_DOWN, 1},   {-1, VK_UP, 0},    {-1, VK_HOME, 0},   {-1, VK_END, 11},   {5, VK_DOWN, 6},
        {5, VK_UP, 4},      {0, VK_UP, 0},     {11, VK_DOWN, 11},  {2, VK_NEXT, 2 + rows - 1},
        {11, VK_NEXT, 11},  {-1, VK_NEXT, rows - 1},               {rows, VK_PRIOR, 1}, {2, VK_PRIOR, 0},
        {-1, 'h', 1},       {1, 'h', 2},       {2, 'h', 1},        {0, 'c', 4},        {4, 'c', 0},
        {-1, 'c', 4},       {3, 'z', 3},       {-1, 's', 3},       {3, 's', 8},        {8, 's', 3},
    };
    SetFocus(list);
    for (const Case& c : cases) {
        // Sets the start afresh, so no case depends on the one before.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(c.from), 0);
        // Codes 97 to 122 are also virtual keys, such as those of the number pad, so such a key
        // cannot be added to the table as it stands.
        if (c.vk >= 'a' && c.vk <= 'z') {
            ui().type(std::string(1, static_cast<char>(c.vk)));
            pump();
        } else {
            press(c.vk);
        }
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), c.to) << "from " << c.from << ", key " << c.vk;
    }
}

TEST_F(ListBoxTest, NotifyingListReportsSelectionChangesAndDoubleClicks)
{
    const HWND list = make_list(LBS_NOTIFY, 200, {"one", "two", "three"});
    // The focus is taken before the list is cleared, which keeps LBN_SETFOCUS out of the expected
    // commands.
    SetFocus(list);
    commands().clear();
    const POINT p = on(LIST, 20, 4);
    // Unlike click_at(), no time passes between the clicks, so the second one counts as a double
    // click.
    ui().click(p.x, p.y);
    ui().click(p.x, p.y);
    pump();
    press(VK_DOWN);
    SendMessageA(list, LB_SETCURSEL, 0, 0);  // a program's own choice is not reported
    const std::vector<Command> expected = {{LIST, LBN_SELCHANGE}, {LIST, LBN_DBLCLK}, {LIST, LBN_SELCHANGE}};
    EXPECT_EQ(commands(), expected);
}

TEST_F(ListBoxTest, SortedListOrdersWithoutRegardToCase)
{
    const HWND list = make_list(LBS_SORT, 200, {"pentacles", "Cups", "wands", "Swords"});
    // Plain byte order would put both capitalised names first.
    EXPECT_EQ(ui().list_items(dialog, LIST), (std::vector<std::string>{"Cups", "pentacles", "Swords", "wands"}));
    // The message returns the new line's index: "major" goes between "Cups" and "pentacles".
    EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("major")), 1);
}

TEST_F(ListBoxTest, HeightShrinksToWholeLinesUnlessAskedNotTo)
{
    const HWND list = make_list(0, 100, {});
    // Needs an id of its own, since both lists are children of the same dialog.
    const HWND free = make_list(LBS_NOINTEGRALHEIGHT, 100, {}, LIST + 1);
    const int row = row_height(list);
    ASSERT_GT(row, 0);
    RECT rect;
    GetClientRect(list, &rect);
    // With a line of 13 pixels, 96 pixels inside the border hold 7 lines, so the height becomes 7
    // * 13 + 4 = 95. Less than one line may be lost.
    EXPECT_EQ((rect.bottom - 4) % row, 0) << "4: the border, 2 pixels each side";
    EXPECT_GT(rect.bottom, 100 - row);
    EXPECT_LE(rect.bottom, 100);
    GetClientRect(free, &rect);
    EXPECT_EQ(rect.bottom, 100);
}

TEST_F(ListBoxTest, ScrollsToShowTheSelectionAndByTheWheel)
{
    const HWND list = make_list(0, 120, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    const int row = row_height(list);
    SetFocus(list);
    press(VK_END);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 11);
    // The last line now lies at the bottom: the bottom row shows it.
    RECT rect;
    GetClientRect(list, &rect);
    const int rows = (rect.bottom - 4) / row;
    click_at(2 + (rows - 1) * row + row / 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 11);
    click_at(2 + row / 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 12 - rows);

    const POINT p = on(LIST, 20, 10);
    input::mouse_wheel(p.x, p.y, 120);
    pump();
    click_at(2 + row / 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), std::max(12 - rows - 3, 0));
}

}  // namespace
