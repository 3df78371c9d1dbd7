// The dialog runner's loop: closing, commands, nesting, the error box and Pause.
#include "runner/dialog_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "program_world.h"
#include "runner/addresses.h"
#include "test_dialogs.h"

using namespace platform;
using platform::testing::Ui;
using namespace runner_test;

namespace {

// What the callbacks of the window under test saw.
struct Seen {
    // The callbacks capture nothing, so what they see is gathered in one object at file level. It
    // outlives each ProgramWorld, and a test that uses it empties it first.
    std::vector<int> commands;
    std::vector<UINT> messages;
    std::vector<std::string> events;
};
Seen seen;

// The callback takes no arguments; it reads the message the loop is handling from the runner's
// msg_sim_dialog.
void record_message() { seen.messages.push_back(msg_sim_dialog.message); }
void record_command(int command) { seen.commands.push_back(command); }

bool outer_open(Ui& ui) { return ui.find_dialog(OUTER_DIALOG) != nullptr; }

}  // namespace

TEST(DialogRunner, WindowWithoutCommandCallbackClosesOnItsFirstCommand)
{
    struct Case {
        const char* what;
        std::function<void(Ui&)> act;
    };
    const Case cases[] = {
        {"OK button", [](Ui& ui) { ui.click_control(ui.find_dialog(OUTER_DIALOG), IDOK); }},
        {"button 10", [](Ui& ui) { ui.click_control(ui.find_dialog(OUTER_DIALOG), 10); }},
        {"Enter", [](Ui& ui) { ui.key(VK_RETURN); }},
        {"Esc", [](Ui& ui) { ui.key(VK_ESCAPE); }},
        {"close button", [](Ui& ui) { ui.close(ui.find_dialog(OUTER_DIALOG)); }},
        {"Alt+F4", [](Ui& ui) { ui.alt_f4(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world. The test dialogs are installed after it, because its
        // constructor resets the module variables.
        ProgramWorld h;
        use_test_dialogs();
        // DirectDialog runs its own loop and returns once the window has closed, so the input has
        // to be scheduled before the call.
        h.when(outer_open, c.act, "the dialog");
        EXPECT_EQ(DirectDialog(OUTER_DIALOG, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(h.ui().find_dialog(OUTER_DIALOG), nullptr);
        EXPECT_EQ(hWnd_sim_dialog, nullptr);
    }
}

TEST(DialogRunner, CommandsReachTheCallbackAndOnlyTheCloseBoxCloses)
{
    seen = {};
    ProgramWorld h;
    use_test_dialogs();
    h.when(outer_open, [](Ui& ui) {
        // The edit field needs the focus for the typed letter to change its text and send
        // EN_CHANGE.
        SetFocus(GetDlgItem(ui.find_dialog(OUTER_DIALOG), 101));
        ui.type("a");
    });
    h.then([](Ui& ui) { ui.click_control(ui.find_dialog(OUTER_DIALOG), 10); });
    h.then([](Ui& ui) { ui.key(VK_ESCAPE); });
    h.then([](Ui& ui) {
        // Button 10 and Esc have both been sent by now. With a command callback in place neither
        // closes the window, unlike in the test above.
        EXPECT_TRUE(ui.visible(ui.find_dialog(OUTER_DIALOG)));
        ui.close(ui.find_dialog(OUTER_DIALOG));
    });
    DirectDialog(OUTER_DIALOG, nullptr, record_message, record_command);
    // The edit field's change arrives with its notification code in the high
    // word, so it equals no control id.
    const int change = static_cast<int>(MAKEWPARAM(101, EN_CHANGE));
    std::vector<int> got;
    // Other commands, such as further notifications from the edit field, are dropped. A repeat or
    // a wrong order among the four expected ones still shows.
    for (int command : seen.commands) {
        if (command == change || command == 10 || command == IDCANCEL || command == 3) got.push_back(command);
    }
    EXPECT_EQ(got, (std::vector<int>{change, 10, IDCANCEL, 3}));
    EXPECT_EQ(h.ui().find_dialog(OUTER_DIALOG), nullptr);
}

TEST(DialogRunner, CommandQueuedByTheConstructCallbackRunsBeforeAnyMessage)
{
    seen = {};
    ProgramWorld h;
    use_test_dialogs();
    // Setting id queues a command without any input. The construct callback does so before the
    // loop starts, and since 3 is also the close box's command, the dialog ends by itself with no
    // step scheduled.
    DirectDialog(
        OUTER_DIALOG, [] { id = 3; }, record_message,
        [](int command) {
            seen.commands.push_back(command);
            // The number of messages recorded so far is written down when the command runs; 0
            // shows that the loop looked at id before it fetched a message.
            seen.events.push_back("command after " + std::to_string(seen.messages.size()) + " messages");
        });
    EXPECT_EQ(seen.commands, std::vector<int>{3});
    EXPECT_EQ(seen.events, std::vector<std::string>{"command after 0 messages"});
}

TEST(DialogRunner, PerMessageCallbackSeesThePendingCloseBeforeTheCommandCallback)
{
    seen = {};
    ProgramWorld h;
    use_test_dialogs();
    h.when(outer_open, [](Ui& ui) { ui.close(ui.find_dialog(OUTER_DIALOG)); });
    DirectDialog(
        OUTER_DIALOG, nullptr,
        [] {
            // id holds the command that is waiting, so the per-message callback can still see the
            // 3 before the command callback is given it.
            if (id == 3) seen.events.push_back("close pending");
        },
        [](int command) { seen.events.push_back("command " + std::to_string(command)); });
    EXPECT_EQ(seen.events, (std::vector<std::string>{"close pending", "command 3"}));
}

TEST(DialogRunner, QuitMessageArrivesAsCommandZero)
{
    seen = {};
    ProgramWorld h;
    use_test_dialogs();
    h.when(outer_open, [](Ui& ui) { ui.close(ui.find_dialog(OUTER_DIALOG)); });
    // The quit message is posted before the loop starts. It comes through as command 0 and does
    // not end the dialog, so the scheduled close is still needed and adds the 3.
    DirectDialog(OUTER_DIALOG, [] { PostQuitMessage(0); }, nullptr, record_command);
    EXPECT_EQ(seen.commands, (std::vector<int>{0, 3}));
}

TEST(DialogRunner, NestedDialogReturnsToTheOuterWindowWhoseInputWaitsAndRunsAfterwards)
{
    seen = {};
    ProgramWorld h;
    use_test_dialogs();
    // Static, so that the callbacks and steps below can use it without a capture.
    static HWND outer = nullptr;
    h.when(outer_open, [](Ui& ui) {
        outer = ui.find_dialog(OUTER_DIALOG);
        ui.click_control(outer, 10);
    });
    // Button 11 belongs to the outer window and is clicked while the inner dialog is open. Its
    // command must wait until the inner loop has ended.
    h.when([](Ui& ui) { return ui.find_dialog(INNER_DIALOG) != nullptr; },
           [](Ui& ui) { ui.click_control(outer, 11); }, "the inner dialog");
    // The inner dialog has no command callback, so its first command, OK, closes it.
    h.then([](Ui& ui) { ui.click_control(ui.find_dialog(INNER_DIALOG), IDOK); });
    h.then([](Ui& ui) { ui.close(outer); });

    DirectDialog(OUTER_DIALOG, nullptr, record_message, [](int command) {
        if (command == 10) {
            seen.events.push_back("open inner");
            DirectDialog(INNER_DIALOG, nullptr, [] {
                // A message for the outer window or one of its children must not be taken by the
                // inner loop; if one is, the extra event breaks the comparison at the end.
                if (msg_sim_dialog.hwnd == outer || IsChild(outer, msg_sim_dialog.hwnd)) {
                    seen.events.push_back("outer message seen by the inner loop");
                }
            }, nullptr);
            seen.events.push_back("inner closed");
            // The inner call has to put back both window variables and clear id and CloseDialog,
            // so that neither its OK command nor its closing carries over into the outer loop.
            EXPECT_EQ(hWnd_sim_dialog, outer);
            EXPECT_EQ(hWndSimDialog, outer);
            EXPECT_EQ(id, 0);
            EXPECT_EQ(CloseDialog, 0);
            EXPECT_EQ(FirstRun, 0);
        } else {
            seen.events.push_back("command " + std::to_string(command));
        }
    });

    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"open inner", "inner closed", "command 11", "command 3"}));
    // The outermost window ends with no window current, not the destroyed one.
    EXPECT_EQ(hWnd_sim_dialog, nullptr);
    EXPECT_EQ(hWndSimDialog, nullptr);
}

TEST(DialogRunner, DialogThatCannotBeMadeReportsAndLeavesTheCurrentWindowCurrent)
{
    ProgramWorld h;
    use_test_dialogs();
    static std::string text;
    static std::string caption;
    // The error box waits for an answer inside the failing DirectDialog call, so the step that
    // reads and dismisses it is set up beforehand.
    h.when([](Ui& ui) { return ui.find_caption("Error..") != nullptr; },
           [](Ui& ui) {
               const HWND box = ui.find_caption("Error..");
               text = ui.message_text(box);
               caption = ui.caption(box);
               ui.key(VK_RETURN);
           },
           "the error box");
    static int result = 0;
    static HWND current = nullptr;
    static bool called = false;
    DirectDialog(
        OUTER_DIALOG,
        [] {
            // The failing call is made from the outer dialog's construct callback, so that there
            // is a current window for it to leave alone.
            const HWND outer = hWnd_sim_dialog;
            result = DirectDialog(
                MISSING_DIALOG, [] { called = true; }, [] { called = true; }, [](int) { called = true; });
            current = hWnd_sim_dialog;
            EXPECT_EQ(current, outer);
            EXPECT_EQ(hWndSimDialog, outer);
            EXPECT_EQ(FirstRun, 0);
            // Closes the outer dialog, which is given no input of its own.
            id = 3;
        },
        nullptr, nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(called);
    EXPECT_EQ(caption, "Error..");
    EXPECT_EQ(text, std::string(25, ' ') + "Could Not Create Dialog Box\nPlease report this error to " + SupportEmail +
                        ".  Thankyou.");
}

TEST(DialogRunner, PauseWaitsForItsOwnTimerAndConsumesTheOthers)
{
    struct Case {
        // With 0, Pause goes on past the 300 ms timer's ticks at 300, 600 and 900 until its own
        // second is up, giving 1000 to 1050. With 1, the first tick of any timer ends it, giving
        // 300 to 350.
        int anyTimer;
        DWORD minimumMs, maximumMs;
    };
    for (const Case c : {Case{0, 1000, 1050}, Case{1, 300, 350}}) {
        SCOPED_TRACE(c.anyTimer);
        seen = {};
        ProgramWorld h;
        use_test_dialogs();
        static DWORD waited = 0;
        static int anyTimer = 0;
        // Assigned on every pass, because a static's initialiser runs just once and would keep the
        // first case's value.
        anyTimer = c.anyTimer;
        DirectDialog(
            OUTER_DIALOG,
            [] {
                SetTimer(hWnd_sim_dialog, 5, 300, nullptr);
                const DWORD start = GetTickCount();
                Pause(1, anyTimer);
                waited = GetTickCount() - start;
                // Stopped before the dialog's own loop starts, where a later tick would reach
                // record_message and fail the check for WM_TIMER below.
                KillTimer(hWnd_sim_dialog, 5);
                id = 3;
            },
            record_message, nullptr);
        EXPECT_GE(waited, c.minimumMs);
        EXPECT_LE(waited, c.maximumMs);
        for (UINT message : seen.messages) EXPECT_NE(message, WM_TIMER);
    }
}
