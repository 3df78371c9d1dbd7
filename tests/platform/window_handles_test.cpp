// Num Lock and the keypad, duplicate control ids, and calls on bad handles
// or missing resources.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "window_probe.h"

using namespace platform;

namespace {

// Sends a press and a release of one key and returns the wParam of the last WM_KEYDOWN taken from
// the queue for w, or 0 if none came. The callers give w the focus first, since key input goes to
// the focus window.
int keypad_code_received(HWND w, int vk)
{
    input::key({vk, true, true});
    input::key({vk, true, false});
    MSG m;
    int got = 0;
    while (PeekMessageA(&m, w, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) got = static_cast<int>(m.wParam);
    // The release is taken out as well, so that it does not stay queued into the next call.
    PeekMessageA(&m, w, WM_KEYUP, WM_KEYUP, PM_REMOVE);
    return got;
}

// One dialog template, 7, whose first two controls share id 5 and whose third has id -1. It has no
// cursors or icons, which the missing resource checks rely on.
const ResourceBundle& duplicates()
{
    static const ResourceBundle b{
        {{7, 0, 0, 100, 50, WS_POPUP, "dup", nullptr, 0, 0,
          {{"STATIC", "first", 5, 0, 0, 20, 8, 0}, {"STATIC", "second", 5, 0, 10, 20, 8, 0},
           {"static", "minus one", -1, 0, 20, 20, 8, 0}}}},
        {},
        {},
        {},
        {},
    };
    return b;
}

// The fixtures add nothing of their own; googletest builds a new one for each test, so handles,
// focus and key state do not carry over.
class Keyboard : public probe::FreshWorld {};
class DialogItems : public probe::FreshWorld {};
class BadInput : public probe::FreshWorld {};

}  // namespace

TEST_F(Keyboard, KeypadDigitsFollowTheLayersNumLock)
{
    const HWND w = probe::top_level();
    SetFocus(w);
    struct Case {
        bool on;
        int key;
        int expected;
    };
    const Case cases[] = {
        {true, VK_NUMPAD4, VK_NUMPAD4}, {false, VK_NUMPAD4, VK_LEFT},    {false, VK_NUMPAD8, VK_UP},
        {false, VK_NUMPAD0, VK_INSERT}, {false, VK_NUMPAD5, VK_CLEAR},   {false, VK_MULTIPLY, VK_MULTIPLY},
        {false, VK_ADD, VK_ADD},        {true, VK_SUBTRACT, VK_SUBTRACT},
    };
    // Each row sets the toggle directly, without a key message. With it off, VK_NUMPAD8 must
    // arrive as VK_UP, while VK_MULTIPLY and VK_ADD keep their codes.
    for (const Case& c : cases) {
        input::set_num_lock(c.on);
        EXPECT_EQ(keypad_code_received(w, c.key), c.expected) << "Num Lock " << c.on << " key " << c.key;
    }

    // The Num Lock key itself toggles it.
    input::key({VK_NUMLOCK, false, true});
    input::key({VK_NUMLOCK, false, false});
    MSG m;
    while (PeekMessageA(&m, w, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
    }
    // The last row above left Num Lock on, so one press takes the low bit from 1 to 0 and keypad 6
    // arrives as VK_RIGHT.
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 0);
    EXPECT_EQ(keypad_code_received(w, VK_NUMPAD6), VK_RIGHT);

    // Writing 0x81 to entry 144 turns Num Lock on for the keys that follow.
    input::set_num_lock(false);
    BYTE state[256];
    // The whole table is read first so that writing it back changes only the Num Lock entry. In
    // 0x81 the bit 0x80 means down and 0x01 means toggled on.
    GetKeyboardState(state);
    state[VK_NUMLOCK] = 0x81;
    SetKeyboardState(state);
    EXPECT_EQ(keypad_code_received(w, VK_NUMPAD6), VK_NUMPAD6);
}

TEST_F(Keyboard, NumLockPressTogglesAfterTheTableWasWrittenAndItsRepeatsDoNot)
{
    const HWND w = probe::top_level();
    SetFocus(w);
    // Sends the given downs (true) and ups (false) in order, then empties the queue of key
    // messages before the state is checked.
    auto press = [w](std::initializer_list<bool> downs) {
        for (bool down : downs) input::key({VK_NUMLOCK, false, down});
        MSG m;
        while (PeekMessageA(&m, w, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
        }
    };
    input::set_num_lock(false);
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_NUMLOCK] = 0x81;  // down and on, as the program writes it
    SetKeyboardState(state);

    // The table already says the key is down, yet this press must count as a new one and not as a
    // repeat: the toggle goes from 1 to 0.
    press({true, false});
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 0);
    EXPECT_EQ(keypad_code_received(w, VK_NUMPAD6), VK_RIGHT);

    press({true, true, true, false});  // held: one toggle, however long
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
    EXPECT_EQ(keypad_code_received(w, VK_NUMPAD6), VK_NUMPAD6);
}

TEST_F(DialogItems, DuplicateIdsFindTheFirstInTemplateOrderAndMinusOneIsAnId)
{
    const HWND d = CreateDialogParamA(make_instance(duplicates()), 7, nullptr, nullptr, 0);
    ASSERT_NE(d, nullptr);
    char text[32];
    GetDlgItemTextA(d, 5, text, sizeof text);
    EXPECT_STREQ(text, "first");
    // Only the third control bears -1, so reading the new text back shows that -1 is looked up
    // like other ids.
    EXPECT_TRUE(SetDlgItemTextA(d, -1, "changed"));
    GetDlgItemTextA(d, -1, text, sizeof text);
    EXPECT_STREQ(text, "changed");
}

TEST_F(BadInput, DeadHandlesAndMissingResourcesGiveTheDocumentedFailureValues)
{
    const HINSTANCE instance = make_instance(duplicates());
    EXPECT_EQ(CreateDialogParamA(instance, 12345, nullptr, nullptr, 0), nullptr);
    // Template 7 exists in the bundle, so here the failure comes from the null instance alone.
    EXPECT_EQ(CreateDialogParamA(nullptr, 7, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(LoadCursorA(instance, 99), nullptr);
    EXPECT_EQ(LoadIconA(instance, 99), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "no such class", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);

    const HWND w = probe::top_level();
    // Never destroyed by a call of its own: it goes with its parent, which gives the loop below a
    // second kind of dead handle beside the destroyed window and null.
    const HWND c = probe::child(w, 3);
    ASSERT_TRUE(DestroyWindow(w));
    EXPECT_FALSE(DestroyWindow(w));
    for (HWND dead : {w, c, static_cast<HWND>(nullptr)}) {
        // Starts as "x" so that the empty string expected below proves the failing text calls
        // wrote to the buffer.
        char text[8] = "x";
        RECT r;
        EXPECT_FALSE(IsWindow(dead));
        EXPECT_EQ(SendMessageA(dead, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessageA(dead, WM_USER, 0, 0));
        EXPECT_EQ(GetWindowTextA(dead, text, sizeof text), 0);
        EXPECT_FALSE(GetClientRect(dead, &r));
        EXPECT_FALSE(ShowWindow(dead, SW_SHOW));
        EXPECT_EQ(GetDlgItem(dead, 3), nullptr);
        EXPECT_EQ(GetDlgItemTextA(dead, 3, text, sizeof text), 0u);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(SetTimer(dead, 1, 100, nullptr), 0u);
        EXPECT_EQ(GetDC(dead), nullptr);
        EXPECT_EQ(GetMenu(dead), nullptr);
    }
    // Handles are never reused: a new window gets a new one.
    const HWND again = probe::top_level();
    EXPECT_NE(again, w);
    EXPECT_NE(again, c);
}
