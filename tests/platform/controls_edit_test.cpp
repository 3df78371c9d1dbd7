// Edit fields: typing, the styles that limit it, editing keys, the text
// limits of WM_GETTEXT, multi-line line breaks and the notifications.
#include <string>

#include "tests/platform/controls_fixture.h"

namespace {

using namespace platform;
using controls_fixture::Command;
using controls_fixture::commands;
using platform::testing::Ctrl;
using platform::testing::NoMods;
using platform::testing::Shift;

// The ids go into the template in SetUp() and come back as the id of a recorded Command, so they
// must differ from one another and from IDOK.
constexpr int PLAIN = 20;      // scrolls sideways
constexpr int UPPER = 21;      // capitals, no sideways scrolling
constexpr int READ_ONLY = 22;
constexpr int MULTI = 23;
constexpr int NARROW = 24;     // a few characters wide, no sideways scrolling

// Input given through ui() waits in the queue until pump() hands it to the dialog, so a test pumps
// before it reads text or commands(). GoogleTest builds a new fixture object for each test, so
// text, limits and focus do not carry over.
class EditTest : public controls_fixture::ControlsTest {
protected:
    void SetUp() override
    {
        // Sizes are dialog units: NARROW is 14 * 1.5 = 21 pixels wide, room for a few letters. The
        // OK button gives Enter a target and the focus a place outside the edits.
        open({
            {"EDIT", "", PLAIN, 10, 10, 120, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {"EDIT", ".ZKS", UPPER, 10, 26, 120, 12, WS_BORDER | WS_TABSTOP | ES_UPPERCASE},
            {"EDIT", "images\\", READ_ONLY, 10, 42, 120, 12, WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL},
            {"EDIT", "", MULTI, 10, 58, 120, 50, WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE},
            {"EDIT", "", NARROW, 140, 10, 14, 12, WS_BORDER | WS_TABSTOP},
            {"BUTTON", "OK", IDOK, 140, 120, 40, 14, WS_TABSTOP},
        });
    }

    void type_into(int id, const std::string& text)
    {
        SetFocus(item(id));
        ui().type(text);
        pump();
    }
    // The layer's key state follows the input as it is given, so the
    // modifiers stay down until the key has been handled.
    void press(int vk, unsigned mods = NoMods)
    {
        if (mods & Shift)
            ui().key_down(VK_SHIFT);
        if (mods & Ctrl)
            ui().key_down(VK_CONTROL);
        ui().key(vk);
        pump();
        if (mods & Ctrl)
            ui().key_up(VK_CONTROL);
        if (mods & Shift)
            ui().key_up(VK_SHIFT);
        // Handles the key-up messages too, so that none is left in the queue for the next step.
        pump();
    }
};

TEST_F(EditTest, UppercaseEditTurnsTypedLettersIntoCapitals)
{
    SetFocus(item(UPPER));
    // The field opens with ".ZKS"; Home puts the caret before it, so the typed name lands in front
    // of the extension.
    press(VK_HOME);
    ui().type("spread1");
    pump();
    EXPECT_EQ(text_of(UPPER), "SPREAD1.ZKS");
}

TEST_F(EditTest, ReadOnlyEditTakesFocusAndSelectsButRefusesTyping)
{
    ui().click_control(dialog, READ_ONLY);
    pump();
    EXPECT_EQ(GetFocus(), item(READ_ONLY));
    // Home, then Shift+End, selects the seven characters of "images\". The refused keys that
    // follow must leave this selection as well as the text.
    press(VK_HOME);
    press(VK_END, Shift);
    ui().type("x");
    press(VK_BACK);
    press(VK_DELETE);
    EXPECT_EQ(text_of(READ_ONLY), "images\\");
    // Both start with values the checks reject, so a message that fills in nothing fails the test.
    DWORD start = 1;
    DWORD end = 0;
    SendMessageA(item(READ_ONLY), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 7u);
    // The face colour inside, not the white of a writable field.
    const POINT inside = on(READ_ONLY, 100, 3);
    EXPECT_EQ(ui().screen_pixel(inside.x, inside.y), GetSysColor(COLOR_BTNFACE));
}

TEST_F(EditTest, GetTextCopiesAtMostOneLessThanItsMaximum)
{
    SetDlgItemTextA(dialog, PLAIN, "hello");
    struct Case {
        int max;
        LRESULT copied;
        std::string text;
    };
    // The maximum counts the closing null: 3 gives "he" and a null. A maximum of 0 writes nothing,
    // while 1 writes just the null; both return 0, so the buffer's old text tells them apart.
    for (const Case& c : {Case{0, 0, "untouched"}, Case{1, 0, ""}, Case{3, 2, "he"}, Case{5, 4, "hell"},
                          Case{6, 5, "hello"}, Case{100, 5, "hello"}}) {
        char buffer[16] = "untouched";
        const LRESULT copied = SendMessageA(item(PLAIN), WM_GETTEXT, static_cast<WPARAM>(c.max),
                                            reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(copied, c.copied) << "maximum " << c.max;
        EXPECT_EQ(std::string(buffer), c.text) << "maximum " << c.max;
    }
    EXPECT_EQ(SendMessageA(item(PLAIN), WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(EditTest, TypingStopsAtTheEdgeOnlyWithoutSidewaysScrolling)
{
    const std::string typed(40, 'W');
    type_into(PLAIN, typed);
    type_into(NARROW, typed);
    EXPECT_EQ(text_of(PLAIN), typed);
    const std::string narrow = text_of(NARROW);
    // The exact count depends on the width of a W in the font, so the test sets bounds instead of
    // a number.
    EXPECT_GT(narrow.size(), 0u);
    EXPECT_LT(narrow.size(), 10u);
    EXPECT_EQ(narrow, std::string(narrow.size(), 'W'));
}

TEST_F(EditTest, LengthLimitIsLargeUnlessSet)
{
    // One short of 30000, so the typed letter shows that typing still works at that length. The
    // length is asked of the window because text_of() reads into 512 bytes.
    SetDlgItemTextA(dialog, PLAIN, std::string(29999, 'a').c_str());
    SetFocus(item(PLAIN));
    press(VK_END);
    ui().type("b");
    pump();
    EXPECT_EQ(GetWindowTextLengthA(item(PLAIN)), 30000);

    SetDlgItemTextA(dialog, PLAIN, "");
    // With the field emptied first, the limit of 3 lets "abc" in and drops "def".
    SendMessageA(item(PLAIN), EM_LIMITTEXT, 3, 0);
    type_into(PLAIN, "abcdef");
    EXPECT_EQ(text_of(PLAIN), "abc");
}

TEST_F(EditTest, EditingKeysWorkAtTheCaret)
{
    // The key is pressed first, then the text is typed if there is one; expected is the field
    // after both.
    struct Step {
        int vk;
        unsigned mods;
        const char* typed;
        const char* expected;
    };
    SetDlgItemTextA(dialog, PLAIN, "hello world");
    SetFocus(item(PLAIN));
    // The steps build on each other and cannot be reordered. Two Shift+Right select "el", which J
    // replaces. Shift+End then selects "lo worl", Shift+Left gives back the last l, and d replaces
    // the rest: "Jdl". Left puts the caret before d, so e makes "Jedl".
    for (const Step& s : {
             Step{VK_END, NoMods, nullptr, "hello world"},
             Step{VK_BACK, NoMods, nullptr, "hello worl"},
             Step{VK_HOME, NoMods, nullptr, "hello worl"},
             Step{VK_DELETE, NoMods, nullptr, "ello worl"},
             Step{VK_RIGHT, Shift, nullptr, "ello worl"},
             Step{VK_RIGHT, Shift, "J", "Jlo worl"},
             Step{VK_END, Shift, nullptr, "Jlo worl"},
             Step{VK_LEFT, Shift, "d", "Jdl"},
             Step{VK_LEFT, NoMods, "e", "Jedl"},
         }) {
        press(s.vk, s.mods);
        if (s.typed) {
            ui().type(s.typed);
            pump();
        }
        EXPECT_EQ(text_of(PLAIN), s.expected);
    }
}

TEST_F(EditTest, MultiLineKeepsLineBreaksVerbatimAndTakesCtrlEnterAndEsc)
{
    SetDlgItemTextA(dialog, MULTI, "one\ntwo\r\nthree");
    EXPECT_EQ(text_of(MULTI), "one\ntwo\r\nthree");
    SetFocus(item(MULTI));
    // Ctrl+End goes to the end of the whole text, not just of the caret's line.
    press(VK_END, Ctrl);
    press(VK_RETURN, Ctrl);
    ui().type("four");
    pump();
    EXPECT_EQ(text_of(MULTI), "one\ntwo\r\nthree\r\nfour");
    // Four presses remove "four"; the fifth must take both characters of the line break.
    press(VK_BACK);
    press(VK_BACK);
    press(VK_BACK);
    press(VK_BACK);
    press(VK_BACK);  // the CR LF goes as one
    EXPECT_EQ(text_of(MULTI), "one\ntwo\r\nthree");

    // The focus change and the edits above were recorded too. Cleared here, the list also shows
    // that Enter causes no EN_CHANGE.
    commands().clear();
    press(VK_RETURN);  // a plain Enter is the dialog's OK
    EXPECT_EQ(text_of(MULTI), "one\ntwo\r\nthree");
    EXPECT_EQ(commands(), (std::vector<Command>{{IDOK, BN_CLICKED}}));

    // Esc asks the dialog to close; the close request comes through the queue.
    MSG msg;
    // Done by hand, because pump() would take the close request off the queue and dispatch it
    // before the test could see it.
    ui().key(VK_ESCAPE);
    PeekMessageA(&msg, dialog, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    IsDialogMessageA(dialog, &msg);
    bool close_posted = false;
    while (PeekMessageA(&msg, dialog, 0, 0, PM_REMOVE))
        close_posted = close_posted || (msg.message == WM_CLOSE && msg.hwnd == dialog);
    EXPECT_TRUE(close_posted);
}

TEST_F(EditTest, NotificationsCarryTheirCodes)
{
    // Starting from the button makes the click on PLAIN a real change of focus; an edit that
    // already had it would send no EN_SETFOCUS.
    SetFocus(item(IDOK));
    commands().clear();
    ui().click_control(dialog, PLAIN);
    pump();
    ui().type("a");
    pump();
    // Text set by the program reports EN_UPDATE and EN_CHANGE just as typing does. No pump()
    // follows, as these notifications must arrive during the calls themselves.
    SetDlgItemTextA(dialog, PLAIN, "set");
    SetFocus(item(UPPER));
    const std::vector<Command> expected = {
        {PLAIN, EN_SETFOCUS}, {PLAIN, EN_UPDATE},   {PLAIN, EN_CHANGE},   {PLAIN, EN_UPDATE},
        {PLAIN, EN_CHANGE},   {PLAIN, EN_KILLFOCUS}, {UPPER, EN_SETFOCUS},
    };
    EXPECT_EQ(commands(), expected);
}

}  // namespace
