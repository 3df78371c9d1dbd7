// Menu bars driven by keys (Alt, F10, mnemonics, arrows, Enter, Esc) and by
// the mouse, while any control has the focus; Alt+F4 from a control; arrow
// moves that pass over statics and group boxes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/api.h"
#include "platform/testing/harness.h"

using namespace platform;
using platform::testing::Alt;
using platform::testing::Ui;

namespace {

constexpr int OPEN = 101;
constexpr int GREY = 102;
constexpr int EXIT = 103;
constexpr int ABOUT = 201;

const ResourceBundle& bundle()
{
    static const ResourceBundle b{
        {
            {1, 10, 10, 200, 100, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT, "Menus", "MS Sans Serif", 8, 50,
             {
                 {"BUTTON", "Push", 10, 5, 5, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
                 {"EDIT", "", 11, 5, 25, 80, 12, WS_TABSTOP},
                 {"LISTBOX", "", 12, 5, 45, 80, 40, WS_TABSTOP},
             }},
            {2, 10, 10, 200, 60, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, "Group", "MS Sans Serif", 8, 0,
             {
                 {"BUTTON", "A", 20, 5, 5, 40, 14, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
                 {"STATIC", "label", 21, 50, 5, 40, 10, 0},
                 {"BUTTON", "frame", 22, 5, 25, 100, 30, BS_GROUPBOX},
                 {"BUTTON", "B", 23, 95, 5, 40, 14, BS_PUSHBUTTON},
             }},
        },
        {{50,
          {{"&File", {{"&Open", OPEN, false}, {"&Grey", GREY, true}, {nullptr, 0, false}, {"E&xit", EXIT, false}}},
           {"&Help", {{"&About", ABOUT, false}}}}}},
        {},
        {},
        {},
    };
    return b;
}

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> g_seen;

BOOL record(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Control notifications carry a code; menu commands and closing do not.
    if ((message == WM_COMMAND && HIWORD(wParam) == 0) || message == WM_CLOSE) {
        g_seen.push_back({message, wParam, lParam});
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

Seen command(int id) { return {WM_COMMAND, static_cast<WPARAM>(id), 0}; }

using Step = std::function<void(Ui&)>;
Step keys(std::initializer_list<int> vks, unsigned mods = platform::testing::NoMods)
{
    return [vks = std::vector<int>(vks), mods](Ui& ui) {
        for (int vk : vks) ui.key(vk, mods);
    };
}

class MenuKeys : public ::testing::Test {
protected:
    HWND open(int id)
    {
        dialog = CreateDialogParamA(make_instance(bundle()), id, nullptr, &record, 0);
        return dialog;
    }
    // The dialog's loop while the steps act, one at each wait (an open
    // menu's loop waits too); returns what the procedure received.
    std::vector<Seen> run(std::vector<Step> steps)
    {
        g_seen.clear();
        for (Step& s : steps) h.then(std::move(s));
        h.then([](Ui&) { PostQuitMessage(0); });
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0)) IsDialogMessageA(dialog, &m);
        return g_seen;
    }
    std::string edit_text() const
    {
        char text[32] = {};
        GetDlgItemTextA(dialog, 11, text, sizeof text);
        return text;
    }

    platform::testing::Harness h;
    HWND dialog = nullptr;
};

}  // namespace

TEST_F(MenuKeys, EveryWayIntoTheMenuWorksWhateverControlHasTheFocus)
{
    struct Case {
        const char* way;
        std::vector<Step> steps;
        Seen expected;
    };
    const Case cases[] = {
        {"Alt alone, Down, Enter", {keys({VK_MENU}), keys({VK_DOWN}), keys({VK_RETURN})}, command(OPEN)},
        {"F10, Right, Down, Enter", {keys({VK_F10}), keys({VK_RIGHT, VK_DOWN, VK_RETURN})}, command(ABOUT)},
        {"Alt+F, then X", {keys({'F'}, Alt), keys({'X'})}, command(EXIT)},
        {"Alt+F, Enter on the first item", {keys({'F'}, Alt), keys({VK_RETURN})}, command(OPEN)},
        {"Alt, then F, Enter on the first item", {keys({VK_MENU}), keys({'F'}), keys({VK_RETURN})}, command(OPEN)},
        {"Alt+F4", {keys({VK_F4}, Alt)}, Seen{WM_CLOSE, 0, 0}},
    };
    open(1);
    for (int focus : {10, 11, 12}) {
        for (const Case& c : cases) {
            SetFocus(GetDlgItem(dialog, focus));
            EXPECT_EQ(run(c.steps), std::vector<Seen>{c.expected}) << c.way << ", focus on " << focus;
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, focus)) << c.way << ", focus on " << focus;
        }
    }
    EXPECT_EQ(edit_text(), "");  // no letter meant for the menu was typed into the edit
}

TEST_F(MenuKeys, KeysThatLeaveOrLandOnGreyChooseNothing)
{
    const std::vector<Step> ways[] = {
        {keys({VK_MENU}), keys({VK_ESCAPE})},                       // a selected title, left
        {keys({VK_F10}), keys({VK_DOWN, VK_ESCAPE, VK_ESCAPE})},    // an open list, closed, then left
        {keys({'F'}, Alt), keys({'G'}), keys({VK_ESCAPE, VK_ESCAPE})},  // a grey mnemonic does nothing
        {keys({VK_MENU}), keys({VK_DOWN, VK_DOWN, VK_RETURN})},     // Enter on the grey item leaves
        {keys({VK_MENU}), keys({VK_MENU})},                         // Alt again leaves
    };
    open(1);
    SetFocus(GetDlgItem(dialog, 11));
    for (const auto& steps : ways) EXPECT_TRUE(run(steps).empty()) << "way " << (&steps - ways);
    // Left wraps from the first title to the last; a closed title opens by its letter.
    EXPECT_EQ(run({keys({VK_MENU}), keys({VK_LEFT, VK_DOWN, VK_RETURN})}), std::vector<Seen>{command(ABOUT)});
    EXPECT_EQ(run({keys({VK_MENU}), keys({'H'}), keys({VK_RETURN})}), std::vector<Seen>{command(ABOUT)});
    EXPECT_EQ(edit_text(), "");
}

TEST_F(MenuKeys, MouseChoosesEnabledItemsOnlyAndAClickElsewhereLeaves)
{
    open(1);
    EXPECT_EQ(run({[this](Ui& ui) { ui.choose_menu(dialog, OPEN); }}), std::vector<Seen>{command(OPEN)});

    EXPECT_TRUE(run({[this](Ui& ui) { ui.choose_menu(dialog, GREY); }}).empty());

    EnableMenuItem(GetMenu(dialog), OPEN, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_TRUE(run({[this](Ui& ui) { ui.choose_menu(dialog, OPEN); }}).empty());
    EnableMenuItem(GetMenu(dialog), GREY, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_EQ(run({[this](Ui& ui) { ui.choose_menu(dialog, GREY); }}), std::vector<Seen>{command(GREY)});

    // An open list, then a click outside the menu: it closes, and a letter
    // that follows is a plain key.
    SetFocus(GetDlgItem(dialog, 10));
    EXPECT_TRUE(run({keys({VK_F10}), keys({VK_DOWN}), [this](Ui& ui) { ui.click_control(dialog, 12); },
                     keys({'X'})})
                    .empty());
}

TEST_F(MenuKeys, ArrowsMoveFocusPastStaticsAndGroupBoxes)
{
    open(2);
    SetFocus(GetDlgItem(dialog, 20));
    run({keys({VK_RIGHT})});
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 23));
    run({keys({VK_RIGHT})});
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 20));  // round the group
    run({keys({VK_LEFT})});
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 23));
}
