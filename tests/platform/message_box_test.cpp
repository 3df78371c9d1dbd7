// Message boxes: the answer each key and click gives, program-wide modality
// while the box is open, and a box without a living owner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/testing/harness.h"

namespace {

using namespace platform;
using platform::testing::Harness;
using platform::testing::Ui;

using Action = std::function<void(Ui&, HWND box)>;

// Drives message boxes with scripted user input. MessageBoxA does not return until the box is
// answered, so each test queues its actions on the Harness first and makes the call afterwards.
// The actions run while the box waits, find it by its caption and press keys or click in it. The
// return value is then the answer, and the owner tests also look at the windows around the box.
const Action enter = [](Ui& ui, HWND) { ui.key(VK_RETURN); };
const Action escape = [](Ui& ui, HWND) { ui.key(VK_ESCAPE); };
const Action tab = [](Ui& ui, HWND) { ui.key(VK_TAB); };
const Action close_button = [](Ui& ui, HWND box) { ui.close(box); };
// The id is captured by value because the action runs long after this function has returned.
Action click(int id)
{
    return [id](Ui& ui, HWND box) { ui.click_control(box, id); };
}

// Gives each action at its own wait of the box, so each is handled before the next.
void answer_with(Harness& harness, const char* caption, const std::vector<Action>& actions)
{
    // No box exists yet when the actions are queued, so each one looks the window up again when it
    // runs. The caption is kept as a bare pointer and must outlive the call to MessageBoxA; the
    // callers pass string literals.
    for (const Action& action : actions)
        harness.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
                     [caption, action](Ui& ui) { action(ui, ui.find_caption(caption)); }, caption);
}

TEST(MessageBoxTest, AnswersByKeyClickAndCloseButton)
{
    struct Case {
        const char* what;
        UINT flags;
        std::vector<Action> actions;
        int expected;
    };
    // Actions run in list order and the last one has to close the box. With tab and enter, Tab
    // moves from Yes to No and Enter presses it, giving IDNO. Where a key should be ignored, a
    // later action gives the answer: after Esc and the close button, the click on Yes must still
    // find the box open and return IDYES.
    const std::vector<Case> cases = {
        {"OK by Enter", MB_OK, {enter}, IDOK},
        {"OK by Esc", MB_OK | MB_ICONWARNING, {escape}, IDOK},
        {"OK by click", MB_OK | MB_ICONERROR, {click(IDOK)}, IDOK},
        {"OK by close button", MB_OK, {close_button}, IDOK},
        {"Yes by Enter", MB_YESNO | MB_ICONQUESTION, {enter}, IDYES},
        {"No by click", MB_YESNO, {click(IDNO)}, IDNO},
        {"No by Tab and Enter", MB_YESNO, {tab, enter}, IDNO},
        {"Esc and close button do not answer Yes/No", MB_YESNO, {escape, close_button, click(IDYES)}, IDYES},
        {"No by its letter", MB_YESNO, {[](Ui& ui, HWND) { ui.type("n"); }}, IDNO},
        {"Yes by Alt and its letter", MB_YESNO, {[](Ui& ui, HWND) { ui.key('Y', platform::testing::Alt); }}, IDYES},
        {"a letter no button has does nothing", MB_YESNO, {[](Ui& ui, HWND) { ui.type("q"); }, enter}, IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a harness of its own, which must exist before actions are queued on it.
        Harness harness;
        answer_with(harness, "Question", c.actions);
        EXPECT_EQ(MessageBoxA(nullptr, "Do you wish to save the new spread configuration?", "Question", c.flags),
                  c.expected)
            << c.what;
    }
}

// The list lives as long as the process and is not cleared between tests, so a WM_COMMAND reaching
// owner_proc earlier would also break the check that it is empty.
std::vector<WPARAM>& owner_commands()
{
    static std::vector<WPARAM> list;
    return list;
}

// Returning TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager, and for
// WM_COMMAND it marks the command as handled.
BOOL owner_proc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND)
        owner_commands().push_back(wParam);
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

TEST(MessageBoxTest, DisablesEveryOtherWindowWhileOpenAndRestoresThemExactly)
{
    Harness harness;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT;
    ResourceBundle bundle;
    bundle.dialogs = {
        DialogTemplate{50, 10, 10, 150, 80, style, "Owner", "MS Sans Serif", 8, 0,
                       {{"BUTTON", "Go", 10, 10, 10, 50, 14, WS_TABSTOP}}},
        DialogTemplate{51, 170, 10, 100, 60, style, "Other", "MS Sans Serif", 8, 0, {}},
        DialogTemplate{52, 170, 80, 100, 60, style, "Disabled", "MS Sans Serif", 8, 0, {}},
    };
    const HINSTANCE instance = make_instance(bundle);
    const HWND owner = CreateDialogParamA(instance, 50, nullptr, owner_proc, 0);
    const HWND other = CreateDialogParamA(instance, 51, nullptr, owner_proc, 0);
    const HWND disabled = CreateDialogParamA(instance, 52, nullptr, owner_proc, 0);
    // One window is disabled before the box opens. It tells a true restore from simply enabling
    // everything when the box closes.
    EnableWindow(disabled, FALSE);
    // The focus is put on a known button so that its return after the box closes can be checked.
    SetFocus(GetDlgItem(owner, 10));

    // This step is queued ahead of the Enter below because its checks need the box still open.
    // Capturing locals by reference works since the step runs inside MessageBoxA, while this
    // function is still active.
    harness.when([](Ui& ui) { return ui.find_caption("Modal") != nullptr; },
                 [&](Ui& ui) {
                     EXPECT_FALSE(ui.enabled(owner));
                     EXPECT_FALSE(ui.enabled(other));
                     EXPECT_FALSE(ui.enabled(disabled));
                     EXPECT_TRUE(ui.enabled(ui.find_caption("Modal")));
                     EXPECT_EQ(ui.top_windows().front(), ui.find_caption("Modal"));
                     ui.click_control(owner, 10);  // lost on a disabled window
                 });
    answer_with(harness, "Modal", {enter});
    EXPECT_EQ(MessageBoxA(owner, "Cannot jump more than 50 pixels.", "Modal", MB_OK | MB_ICONWARNING), IDOK);

    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_FALSE(IsWindowEnabled(disabled));
    EXPECT_EQ(GetFocus(), GetDlgItem(owner, 10));
    MSG msg;
    // The queue is drained before the list is checked, so a click that was only delayed, not lost,
    // would still arrive as a command and fail the test.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(owner, &msg))
            DispatchMessageA(&msg);
    }
    EXPECT_TRUE(owner_commands().empty());
}

TEST(MessageBoxTest, GoneOwnerCountsAsNoneAndLongTextStaysOnScreen)
{
    Harness harness;
    ResourceBundle bundle;
    bundle.dialogs = {DialogTemplate{50, 10, 10, 150, 80, WS_POPUP | WS_VISIBLE, "Owner", nullptr, 0, 0, {}}};
    const HWND owner = CreateDialogParamA(make_instance(bundle), 50, nullptr, owner_proc, 0);
    // The box is later given the handle of a destroyed window, not a null one, and must open all
    // the same.
    DestroyWindow(owner);

    std::string text;
    // Sixty copies of an 83-character sentence make 4980 characters, far too wide for one line.
    for (int i = 0; i < 60; ++i)
        text += "The position of the cards are represented by large buttons & moved by the keypad.  ";
    // The rectangle is taken while the box is open, since the window is gone once MessageBoxA
    // returns. If the step never ran, the zero height would fail the last check.
    RECT box{};
    harness.when([](Ui& ui) { return ui.find_caption("Long") != nullptr; },
                 [&](Ui& ui) {
                     box = ui.window_rect(ui.find_caption("Long"));
                     ui.key(VK_RETURN);
                 });
    EXPECT_EQ(MessageBoxA(owner, text.c_str(), "Long", MB_OK), IDOK);
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GT(box.bottom - box.top, 100);  // wrapped onto many lines
}

}  // namespace
