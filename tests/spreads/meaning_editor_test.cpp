// The position meaning editor: OK, Cancel, Enter and Esc, the 499-character
// cut, line breaks and the sideways button.
#include "spreads/meaning_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/api.h"
#include "shell/scenario_support.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;
using platform::testing::Ctrl;

namespace {

using MeaningEditor = ProgramScenario;

// One opening of the editor on the same card. The sessions build on each other: those that cancel
// expect the meaning and direction left by the last accepted one, so their order matters.
struct Session {
    const char* what;
    std::function<void(Ui&, HWND)> act;  // in the open editor
    std::string meaning;                 // pm of the position afterwards
    int sideways;
};

}  // namespace

TEST_F(MeaningEditor, StoresOnlyWhatOkAccepts)
{
    // Longer than a meaning may be: of the 600 characters typed, 499 are kept.
    const std::string long_text(600, 'm');
    const Session sessions[] = {
        {"OK with text and Horizontal",
         [](Ui& ui, HWND d) {
             type_into(ui, d, 1199, "First");
             CheckDlgButton(d, 101, BST_CHECKED);
             ui.click_control(d, IDOK);
         },
         "First", 1},
        {"Cancel after changes",
         [](Ui& ui, HWND d) {
             type_into(ui, d, 1199, "Dropped");
             CheckDlgButton(d, 101, BST_UNCHECKED);
             // Control 3 is the dialog's own Cancel button, while the next session leaves by Esc;
             // both must drop the text and the changed box.
             ui.click_control(d, 3);
         },
         "First", 1},
        {"Esc in the text",
         [](Ui& ui, HWND d) {
             type_into(ui, d, 1199, "Dropped too");
             ui.key(VK_ESCAPE);
         },
         "First", 1},
        {"Enter in the text, Horizontal cleared",
         [](Ui& ui, HWND d) {
             CheckDlgButton(d, 101, BST_UNCHECKED);
             type_into(ui, d, 1199, "Second");
             ui.key(VK_RETURN);
         },
         "Second", 0},
        {"Ctrl+Enter breaks the line",
         [](Ui& ui, HWND d) {
             type_into(ui, d, 1199, "a");
             ui.key(VK_RETURN, Ctrl);
             ui.type("b");
             ui.click_control(d, IDOK);
         },
         "a\r\nb", 0},
        {"600 characters", [long_text](Ui& ui, HWND d) {
             type_into(ui, d, 1199, long_text);
             ui.click_control(d, IDOK);
         },
         std::string(499, 'm'), 0},
        {"OK without changes", [](Ui& ui, HWND d) { ui.click_control(d, IDOK); }, std::string(499, 'm'), 0},
    };
    new_spread("Meanings", "MEANING.ZKS", "1");
    // (230, 60) is inside card 1, which spans (200, 10) to (270, 139). The selection made here
    // serves all the sessions.
    next([](Ui& ui) { ui.click_client(main_window(ui), 230, 60); }, "a click on card 1");
    for (const Session& s : sessions) {
        next([](Ui& ui) {
            // Reset each time, so that the flag checked afterwards belongs to this session.
            SpreadChanged = 0;
            ui.keypad(VK_NUMPAD5);
        });
        // The session is captured by value and acts later, when run has brought the editor up.
        h.when([](Ui& ui) { return ui.find_dialog(MEANING_EDITOR_DIALOG) != nullptr; },
               [s](Ui& ui) {
                   const HWND d = ui.find_dialog(MEANING_EDITOR_DIALOG);
                   // What the position holds is what the editor opens with.
                   EXPECT_EQ(ui.text(d, 1199), pm[0]) << s.what;
                   // Comparing with the stored values also shows that text dropped by Cancel or
                   // Esc does not come back at the next opening.
                   EXPECT_EQ(ui.checked(d, 101), horizontal[0] == 1) << s.what;
                   s.act(ui, d);
               },
               s.what);
        next([s](Ui&) {
            EXPECT_EQ(pm[0], s.meaning) << s.what;
            EXPECT_EQ(horizontal[0], s.sideways) << s.what;
            // The flag is expected after every session, including those that were cancelled and
            // the one accepted without changes.
            EXPECT_EQ(SpreadChanged, 1) << s.what;
            const RECT r = child_rect(ButtonHandles[0]);
            EXPECT_EQ(r.left, 200) << s.what;
            EXPECT_EQ(r.top, 10) << s.what;
            // Turning a card exchanges its width and height but leaves its upper left corner at
            // (200, 10).
            EXPECT_EQ(r.right - r.left, s.sideways ? 129 : 70) << s.what;
            EXPECT_EQ(r.bottom - r.top, s.sideways ? 70 : 129) << s.what;
        });
    }
    EXPECT_EQ(run(IDNO), 1);
}
