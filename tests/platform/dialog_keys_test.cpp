// The dialog manager's keys (Enter, Esc, Tab, Space, Ctrl+Enter) and the
// ways a window is asked to close, driven through the test driver.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/testing/harness.h"

using namespace platform;
using platform::testing::Ui;

namespace {

// Private message that ends the loop in run(). It is posted to the dialog itself because
// GetMessageA there filters on that window.
constexpr UINT STOP = WM_USER + 99;
constexpr DWORD TAB = WS_TABSTOP;

// The bundle is a function-local static, so it is built once and the reference stays valid for
// each instance made from it. Dialog 100 has five tab stops in the order 10, 20, 1, 2, 30; dialog
// 101 has a single edit and neither an OK nor a Cancel control. The tests depend on that order and
// on those absences.
const ResourceBundle& bundle()
{
    static const ResourceBundle b{
        {
            {100, 10, 10, 200, 120, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, "With OK", "MS Sans Serif", 8, 0,
             {
                 {"EDIT", "", 10, 5, 5, 80, 12, TAB},
                 {"BUTTON", "Go", 20, 5, 25, 40, 14, BS_PUSHBUTTON | TAB},
                 {"BUTTON", "OK", 1, 50, 25, 40, 14, BS_DEFPUSHBUTTON | TAB},
                 {"BUTTON", "Cancel", 2, 95, 25, 40, 14, BS_PUSHBUTTON | TAB},
                 {"EDIT", "", 30, 5, 45, 120, 40, ES_MULTILINE | TAB},
             }},
            {101, 10, 10, 150, 60, WS_POPUP | WS_SYSMENU, nullptr, nullptr, 0, 0,
             {
                 {"EDIT", "", 10, 5, 5, 80, 12, TAB},
             }},
        },
        {},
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
};
// Shared by record(), a plain function with no access to the fixture, and the tests that read it.
// open() empties it, so the messages of one dialog do not count for the next.
std::vector<Seen> g_seen;

// Dialog procedure that logs and claims commands and close requests without ending the dialog, so
// one dialog can serve several key presses. BN_CLICKED is 0, so a button click passes the HIWORD
// test just as IDOK and IDCANCEL do. Returning TRUE for WM_INITDIALOG leaves the initial focus to
// the dialog manager.
BOOL record(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Edit notifications (EN_SETFOCUS...) carry a code; the keys' commands do not.
    if ((message == WM_COMMAND && HIWORD(wParam) == 0) || message == WM_CLOSE) {
        g_seen.push_back({message, wParam, lParam});
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

class DialogKeys : public ::testing::Test {
protected:
    HWND open(int id)
    {
        g_seen.clear();
        dialog = CreateDialogParamA(make_instance(bundle()), id, nullptr, &record, 0);
        ShowWindow(dialog, SW_SHOW);
        return dialog;
    }
    // Runs the dialog's loop until the steps so far have all run.
    void run()
    {
        // STOP is posted from a step of its own, queued behind the earlier ones, so it cannot
        // arrive before they have run. The loop condition tests for it before IsDialogMessageA,
        // which keeps it away from the dialog.
        h.then([this](Ui&) { PostMessageA(dialog, STOP, 0, 0); });
        MSG m;
        while (GetMessageA(&m, dialog, 0, 0) && m.message != STOP) IsDialogMessageA(dialog, &m);
    }
    void focus_then(int id, int vk, unsigned mods)
    {
        // The focus is set inside the step, directly before the key, so nothing handled earlier in
        // the loop can move it away again.
        h.then([=, this](Ui& ui) {
            SetFocus(GetDlgItem(dialog, id));
            ui.key(vk, mods);
        });
        run();
    }
    // Leaves out the WM_CLOSE entries; tests that care about closing read g_seen directly.
    std::vector<Seen> commands() const
    {
        std::vector<Seen> out;
        for (const Seen& s : g_seen) {
            if (s.message == WM_COMMAND) out.push_back(s);
        }
        return out;
    }

    platform::testing::Harness h;
    HWND dialog = nullptr;
};

}  // namespace

TEST_F(DialogKeys, EnterAndEscGiveTheDefaultCommands)
{
    struct Case {
        int focus;
        int vk;
        WPARAM command;
        int lParamControl;  // 0: lParam is NULL
    };
    const Case cases[] = {
        {10, VK_RETURN, IDOK, IDOK},                    // an edit: the dialog's OK
        {20, VK_RETURN, MAKEWPARAM(20, BN_CLICKED), 20},  // a push button: its own click
        {30, VK_RETURN, IDOK, IDOK},                    // a multi-line edit without ES_WANTRETURN
        {10, VK_ESCAPE, IDCANCEL, IDCANCEL},
        {20, VK_ESCAPE, IDCANCEL, IDCANCEL},
    };
    open(100);
    for (const Case& c : cases) {
        // Emptied for each case because the dialog stays open throughout; the size check below
        // then counts the commands of this one key.
        g_seen.clear();
        focus_then(c.focus, c.vk, platform::testing::NoMods);
        const auto got = commands();
        ASSERT_EQ(got.size(), 1u) << "focus " << c.focus << " key " << c.vk;
        EXPECT_EQ(got[0].wParam, c.command) << "focus " << c.focus << " key " << c.vk;
        EXPECT_EQ(got[0].lParam, reinterpret_cast<LPARAM>(GetDlgItem(dialog, c.lParamControl)));
    }
}

TEST_F(DialogKeys, WithoutOkOrCancelControlsTheCommandsCarryNoControl)
{
    // Dialog 101 has no control with id 1 or 2 whose handle could go into lParam, yet the command
    // ids are still sent.
    open(101);
    focus_then(10, VK_RETURN, platform::testing::NoMods);
    focus_then(10, VK_ESCAPE, platform::testing::NoMods);
    // The log is not cleared between the two keys, so entry 0 belongs to Enter and entry 1 to Esc.
    const auto got = commands();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(IDOK));
    EXPECT_EQ(got[0].lParam, 0);
    EXPECT_EQ(got[1].wParam, static_cast<WPARAM>(IDCANCEL));
    EXPECT_EQ(got[1].lParam, 0);
}

TEST_F(DialogKeys, MultiLineEditKeepsCtrlEnterAndTurnsEscIntoClose)
{
    open(100);
    // With Ctrl held, Enter goes into the edit as a line break instead of becoming the IDOK that
    // plain Enter gives for the same control.
    focus_then(30, VK_RETURN, platform::testing::Ctrl);
    EXPECT_TRUE(commands().empty());
    char text[16] = {};
    GetDlgItemTextA(dialog, 30, text, sizeof text);
    EXPECT_STREQ(text, "\r\n");

    focus_then(30, VK_ESCAPE, platform::testing::NoMods);
    // Checks the whole log rather than commands(), so a size of one also proves that no IDCANCEL
    // came along with the close.
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].message, WM_CLOSE);
}

TEST_F(DialogKeys, TabWalksTheTabStopsBothWaysAndSpaceClicksAButton)
{
    open(100);
    h.then([this](Ui& ui) {
        SetFocus(GetDlgItem(dialog, 30));
        ui.key(VK_TAB);
    });
    run();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 10));  // wraps round to the first
    h.then([](Ui& ui) {
        // Starting from 10, Tab goes to 20, the first Shift+Tab returns to 10 and the second wraps
        // backwards to 30, the last tab stop.
        ui.key(VK_TAB);
        ui.key(VK_TAB, platform::testing::Shift);
        ui.key(VK_TAB, platform::testing::Shift);
    });
    run();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 30));

    focus_then(20, VK_SPACE, platform::testing::NoMods);
    const auto got = commands();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, MAKEWPARAM(20, BN_CLICKED));
}

TEST_F(DialogKeys, CloseButtonAndAltF4ReachTheProcedureAsClose)
{
    open(100);
    h.then([this](Ui& ui) { ui.close(dialog); });
    run();
    h.then([](Ui& ui) { ui.alt_f4(); });
    run();
    // The second request can arrive only because record() left the window alive after the first.
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].message, WM_CLOSE);
    EXPECT_EQ(g_seen[1].message, WM_CLOSE);
    EXPECT_TRUE(IsWindow(dialog));  // closing is the procedure's choice

    // A dialog without a caption closes by Alt+F4 when it has a system menu.
    DestroyWindow(dialog);
    // Opening again clears the log and replaces the handle, so the single entry expected below
    // comes from this dialog.
    open(101);
    h.then([](Ui& ui) { ui.alt_f4(); });
    run();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].message, WM_CLOSE);
}
