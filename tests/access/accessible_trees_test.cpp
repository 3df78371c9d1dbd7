// The accessible tree of every window the program shows, as a screen reader
// reads it: each dialog, the common dialogs, the message boxes and the main
// window with its menus, taken at the window's first wait and compared with
// tests/references/NAME.tree (scripts/approve-pictures approves a change).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "platform/access/accessible_model.h"
#include "platform/api.h"
#include "message_box_shapes.h"
#include "reference_pictures.h"
#include "resources/resources.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "shell/startup.h"

using namespace platform;
using namespace shell_test;

namespace {

// Ids of the setup dialog's buttons that open the colour chooser and the file chooser. Ids count
// only within one dialog: the 106 clicked in the card reading dialog below is another control.
constexpr int SetupColour = 106;
constexpr int SetupSpread = 104;

// Each test first queues its steps and only then starts the program, because the program's own
// loops hold the thread until it ends. A step waits for its window, compares the tree, then acts
// so that the program moves on to the next window.
class AccessibleTrees : public ProgramScenario {
protected:
    // The card pictures have the size of an upright card's box, StretchCardWidth by
    // StretchCardLength.
    AccessibleTrees() { write_deck("images", 70, 129); }

    // The tree of the window that found() finds, at its first wait; then act on it.
    void tree_of(std::function<HWND(Ui&)> found, const std::string& name, std::function<void(Ui&, HWND)> act)
    {
        // The null check matters: with no window found and none active, both sides of the
        // comparison would be null and the step would run too early.
        h.when([found](Ui& ui) { return found(ui) != nullptr && ui.active() == found(ui); },
               [this, found, name, act](Ui& ui) {
                   // Looked up again when the step runs, since the window does not exist yet when
                   // the step is queued. The tree is compared before act, which may close the
                   // window.
                   const HWND window = found(ui);
                   expect_reference_tree(tree(window), name);
                   act(ui, window);
               },
               name);
    }
    void tree_of_dialog(int templateId, const std::string& name, std::function<void(Ui&, HWND)> act)
    {
        tree_of([templateId](Ui& ui) { return ui.find_dialog(templateId); }, name, std::move(act));
    }
    // The button must be one that the box has: clicking it closes the box and lets the waiting
    // program go on.
    void tree_of_box(const std::string& caption, const std::string& name, int button)
    {
        tree_of([caption](Ui& ui) { return ui.find_caption(caption); }, name,
                [button](Ui& ui, HWND box) { ui.click_control(box, button); });
    }

    // The tree, the test's own working folder written as a place holder.
    std::string tree(HWND window) const
    {
        // A reference tree has to match whatever folder the test runs in. Each search starts again
        // from the beginning and the loop ends when no copy of the path is left, so the place
        // holder must never contain the path itself.
        std::string text = access::tree_text(window);
        const std::string folder = h.folder().string();
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder))
            text.replace(at, folder.size(), "<working folder>");
        return text;
    }

    // The command line picks the setup dialog in place of the main window; WinMain returns once
    // that dialog is closed.
    static int setup() { return WinMain(make_instance(zarkane_resources()), nullptr, "ZarkaneSetup", 1); }
};

// Finds a button by what a screen reader would call it, for buttons that an id cannot tell apart.
// Only direct children are searched, the first match wins, and nullptr means none.
HWND push_button_named(HWND dialog, const std::string& text)
{
    for (const access::Node& child : access::children({dialog})) {
        if (access::role(child) == access::Role::PushButton && access::name(child) == text) return child.window;
    }
    return nullptr;
}

}  // namespace

// Follows one reading from the menu to a single card: picker, shuffle, layout, card. The order of
// the queued steps is the order in which the program opens these windows.
TEST_F(AccessibleTrees, TheMainWindowAReadingAndItsDialogs)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program lists it. Position 1 is the sideways one, so the reading's tree covers both ways a
    // card can lie.
    std::ofstream("THREE.ZKS", std::ios::binary)
        << "version=2030\r\ntitle=Three\r\ncardmeaning0=Where you stand*\r\ncardmeaning1=What crosses you*\r\n"
           "cardmeaning2=What lies ahead*\r\ncard0x=100\r\ncard0y=100\r\ncard1x=300\r\ncard1y=100\r\nhorizontal1=1\r\n"
           "card2x=500\r\ncard2y=100\r\nNumCards=3\r\n";
    next([](Ui& ui) { expect_reference_tree(access::tree_text(main_window(ui)), "main_window"); });
    choose(CMD_ABOUT);
    tree_of_box("About..", "message_box_about", IDOK);
    choose(CMD_RUN);
    // OK is clicked without choosing a line. With no selection the picker keeps the title it read
    // last while listing, and open_new_spread_cons maps that title back to THREE.ZKS.
    tree_of_dialog(SPREAD_PICKER_DIALOG, "spread_picker", [](Ui& ui, HWND d) { ui.click_control(d, IDOK); });
    tree_of_dialog(SHUFFLE_DIALOG, "shuffle_dialog", [](Ui& ui, HWND) { ui.key(VK_RETURN); });
    // Tab is a step of its own, so the program has handled the key by the wait at which the tree
    // is taken.
    next([](Ui& ui) { ui.key(VK_TAB); });
    next([](Ui& ui) { expect_reference_tree(access::tree_text(main_window(ui)), "main_window_reading"); });
    // The first card pressed through its action opens its reading.
    next([](Ui& ui) { EXPECT_TRUE(access::perform({main_window(ui), access::Node::Part::Drawn, -1, 0}, 0)); });
    tree_of_dialog(CARD_READING_DIALOG, "card_reading_dialog", [](Ui& ui, HWND d) { ui.click_control(d, 106); });
    EXPECT_EQ(run(), 1);
}

// Designs a spread of three positions, gives one a meaning and leaves without saving. The
// designer's tree is taken after the meaning editor has closed, so it shows the design with that
// meaning entered.
TEST_F(AccessibleTrees, TheDesignerItsDialogsAndItsBoxes)
{
    choose(CMD_NEW);
    tree_of_dialog(NEW_SPREAD_DIALOG, "new_spread_dialog", [](Ui& ui, HWND d) {
        type_into(ui, d, 101, "Trees");
        type_into(ui, d, 102, "TREES.ZKS");
        type_into(ui, d, 103, "3");
        ui.click_control(d, IDOK);
    });
    tree_of_box("Important information about creating your spread...", "message_box_designer_help", IDOK);
    next([](Ui& ui) { ui.click_client(main_window(ui), 205, 15); });
    next([](Ui& ui) { ui.keypad(VK_NUMPAD5); });
    tree_of_dialog(MEANING_EDITOR_DIALOG, "meaning_editor", [](Ui& ui, HWND d) {
        type_into(ui, d, 1199, "Where you stand");
        ui.click_control(d, IDOK);
    });
    next([](Ui& ui) { expect_reference_tree(access::tree_text(main_window(ui)), "designer"); });
    choose(CMD_EXIT);
    // Leaving with an unsaved design raises this box; No lets the program end without saving.
    tree_of_box("Save..", "message_box_save", IDNO);
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
}

// Each chooser is cancelled, which makes the setup dialog active again, and that is what the next
// step waits for. The setup dialog's own tree is compared only the first time.
TEST_F(AccessibleTrees, TheSetupDialogAndItsChoosers)
{
    const auto setup_dialog = [](Ui& ui) { return ui.find_dialog(SETUP_DIALOG); };
    tree_of(setup_dialog, "setup_dialog", [](Ui& ui, HWND d) { ui.click_control(d, SetupColour); });
    tree_of([](Ui& ui) { return ui.find_caption("Colour"); }, "colour_chooser",
            [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); });
    h.when([setup_dialog](Ui& ui) { return ui.active() == setup_dialog(ui); },
           [](Ui& ui) { ui.click_control(ui.find_dialog(SETUP_DIALOG), SetupSpread); });
    tree_of([](Ui& ui) { return ui.find_caption("Choose the spread you wish to auto-start"); }, "file_chooser",
            [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); });
    // The image directory's button shares its id with the field before it.
    h.when([setup_dialog](Ui& ui) { return ui.active() == setup_dialog(ui); }, [](Ui& ui) {
        const HWND button = push_button_named(ui.find_dialog(SETUP_DIALOG), "Change Image Directory");
        // ASSERT_NE leaves only this lambda, not the test, but it keeps a null window from
        // reaching window_rect.
        ASSERT_NE(button, nullptr);
        const RECT r = ui.window_rect(button);
        // The click goes to the middle of the button: edges at 10 and 110 give 60.
        ui.click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    tree_of([](Ui& ui) { return ui.find_caption("Choose the folder of your card pictures"); }, "folder_chooser",
            [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); });
    h.when([setup_dialog](Ui& ui) { return ui.active() == setup_dialog(ui); },
           [](Ui& ui) { ui.click_control(ui.find_dialog(SETUP_DIALOG), IDCANCEL); });
    EXPECT_EQ(setup(), 0);
}

// Runs the program twice: first with the command line that opens only the card of the day, then as
// usual for the journal, whose single reading is written between the two runs.
TEST_F(AccessibleTrees, TheCardOfTheDayAndTheJournal)
{
    tree_of_dialog(ONE_CARD_DIALOG, "one_card_draw", [](Ui& ui, HWND d) { ui.close(d); });
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "1_card_draw", 1), 0);

    KeptReading kept;
    // Fixed, so that the tree is the same on any day. Read as Unix seconds in UTC, it is the
    // moment spelled out in the journal file's name below.
    kept.moment = 1797521400;
    kept.title = "The Celtic Cross";
    kept.spread_file = "CELTIC.ZKS";
    // Must agree with the number of positions filled in below.
    kept.count = 1;
    kept.positions[0] = KeptPosition{5, 1, 0, 100, 100, "Where you stand"};
    // The folder has to come first, since an ofstream creates a file but no folders.
    std::filesystem::create_directory("journal");
    std::ofstream(journal_path("20261217-153000.txt"), std::ios::binary) << compose_kept_reading(kept);
    choose(CMD_JOURNAL);
    tree_of_dialog(JOURNAL_DIALOG, "journal_dialog", [](Ui& ui, HWND d) { ui.click_control(d, IDCANCEL); });
    EXPECT_EQ(run(), 1);
}

TEST_F(AccessibleTrees, EveryShapeOfMessageBox)
{
    // The step is queued before MessageBoxA, which does not return until a button is clicked. Its
    // result must be the button the step clicked, so each shape tests both the tree and the
    // answer.
    for (const MessageBoxShape& s : MESSAGE_BOX_SHAPES) {
        tree_of_box("Shape", s.name, s.button);
        EXPECT_EQ(MessageBoxA(nullptr, MESSAGE_BOX_SHAPE_TEXT, "Shape", s.flags), s.button) << s.name;
    }
}
