// The new-spread dialog: its checks in their order, the text left in place
// after a failed one, the trial file, and Cancel.
#include "spreads/new_spread_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/api.h"
#include "settings/child_process.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;
using namespace shell_test;

namespace {

// The messages stand in the order of the checks: title, name, extension, number of cards, and last
// whether the file can be created under that name.
const char* const NoTitle = "You must enter a title for your spread";
const char* const NoName = "You must enter a filename for your spread.";
const char* const NoExtension = "The file must have the extension .ZKS!";
const char* const TooFew = "You must enter a value greater than zero for the number of cards in your spread.";
const char* const TooMany = "You must enter a value less than sixteen for the number of cards in your spread.";
const char* const BadName = "You have entered either an invalid filename, or the filename of a file that already exists.";

// One attempt with the dialog: what is typed into its three fields and the message that must
// answer it. Count is text, so that empty and non-numeric input can be tried too.
struct CheckCase {
    const char* title;
    const char* name;
    const char* count;
    const char* shownName;  // the name field as the user sees it afterwards
    const char* message;
};

using NewSpreadDialog = ProgramScenario;

}  // namespace

TEST_F(NewSpreadDialog, RefusesInputByTheFirstFailingCheckAndKeepsWhatWasTyped)
{
    // An existing spread, so that its name is refused. Its content is compared at the end to show
    // that the check did not overwrite it.
    std::ofstream("OLD.ZKS", std::ios::binary) << "title=Old\r\n";
    // The folder exists so that "SUB/A.ZKS" could really be created; the name has to be refused
    // for its separator and not because the path is missing.
    std::filesystem::create_directory("SUB");
    // The cases follow the order of the checks. The first has every field empty and must report
    // just the title. Lower-case "new.zks" comes back in capitals, and an empty, non-numeric or
    // negative count is treated like 0. Sixteen is the first count above the limit.
    const CheckCase cases[] = {
        {"", "", "", "", NoTitle},
        {"T", "", "3", "", NoName},
        {"T", "ZKS", "3", "ZKS", NoExtension},
        {"T", "A.ZK", "3", "A.ZK", NoExtension},
        {"T", "new.zks", "0", "NEW.ZKS", TooFew},
        {"T", "NEW.ZKS", "", "NEW.ZKS", TooFew},
        {"T", "NEW.ZKS", "ab", "NEW.ZKS", TooFew},
        {"T", "NEW.ZKS", "-3", "NEW.ZKS", TooFew},
        {"T", "NEW.ZKS", "16", "NEW.ZKS", TooMany},
        {"T", "OLD.ZKS", "3", "OLD.ZKS", BadName},
        // Names the file calls would take as a path, or another system refuses.
        {"T", "SUB/A.ZKS", "3", "SUB/A.ZKS", BadName},
        {"T", "SUB\\A.ZKS", "3", "SUB\\A.ZKS", BadName},
        {"T", "C:A.ZKS", "3", "C:A.ZKS", BadName},
        {"T", "A*.ZKS", "3", "A*.ZKS", BadName},
        {"T", "A?.ZKS", "3", "A?.ZKS", BadName},
        {"T", "A\".ZKS", "3", "A\".ZKS", BadName},
        {"T", "A<.ZKS", "3", "A<.ZKS", BadName},
        {"T", "A>.ZKS", "3", "A>.ZKS", BadName},
        {"T", "A|.ZKS", "3", "A|.ZKS", BadName},
        // A leading dot makes a hidden file, which no list of spreads shows;
        // ".ZKS" is what the name box starts with.
        {"T", ".ZKS", "3", ".ZKS", BadName},
        {"T", ".HIDDEN.ZKS", "3", ".HIDDEN.ZKS", BadName},
    };
    choose(CMD_NEW);
    for (const CheckCase& c : cases) {
        // The dialog can still be found while the error box lies over it, so the box must be gone
        // before the next case types.
        h.when([](Ui& ui) { return ui.find_dialog(NEW_SPREAD_DIALOG) != nullptr && ui.find_caption("Error") == nullptr; },
               [c](Ui& ui) {
                   const HWND d = ui.find_dialog(NEW_SPREAD_DIALOG);
                   type_into(ui, d, 101, c.title);
                   type_into(ui, d, 102, c.name);
                   type_into(ui, d, 103, c.count);
                   ui.click_control(d, IDOK);
               },
               std::string("the dialog for ") + c.name);
        h.when([](Ui& ui) { return ui.find_caption("Error") != nullptr; },
               [c](Ui& ui) {
                   const HWND box = ui.find_caption("Error");
                   EXPECT_EQ(ui.message_text(box), c.message) << c.title << " | " << c.name << " | " << c.count;
                   // Enter closes the box and leaves the dialog open for the following case.
                   ui.key(VK_RETURN);
               },
               "the error box");
        // The fields are read after the box has closed: a failed check must not clear or close
        // anything, and the name appears as the field changed it.
        h.then([c](Ui& ui) {
            const HWND d = ui.find_dialog(NEW_SPREAD_DIALOG);
            ASSERT_NE(d, nullptr) << c.name;
            EXPECT_EQ(ui.text(d, 101), c.title);
            EXPECT_EQ(ui.text(d, 102), c.shownName);
            EXPECT_EQ(ui.text(d, 103), c.count);
            // The typed values stand in the spread variables even after a failed check.
            EXPECT_STREQ(SpreadFilename, c.shownName);
        });
    }
    // The dialog is still open after the last refusal, and the main window would not wait again
    // until it is closed.
    h.then([](Ui& ui) { ui.click_control(ui.find_dialog(NEW_SPREAD_DIALOG), IDCANCEL); });
    next([](Ui&) {
        EXPECT_EQ(CancelNewSpread, 1);
        for (HWND button : ButtonHandles) EXPECT_EQ(button, nullptr);
    });
    EXPECT_EQ(run(), 1);
    // The refused attempt on the existing name left its content as it was.
    EXPECT_EQ(file_bytes("OLD.ZKS"), "title=Old\r\n");
    // No trial file may remain, neither under the path that was typed nor under the bare name
    // after a separator or drive letter.
    EXPECT_FALSE(std::filesystem::exists("SUB/A.ZKS"));
    EXPECT_FALSE(std::filesystem::exists("A.ZKS"));
    EXPECT_FALSE(std::filesystem::exists(".ZKS"));
}

TEST_F(NewSpreadDialog, AWorkingFolderThatCannotBeWrittenIsNamed)
{
    // Only root can change to another user, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching to an unprivileged user needs root";
    const std::string folder = std::filesystem::current_path().string();
    // Others may read and enter the folder but not write to it, so the program can work there and
    // fails only when it tries to create the spread.
    std::filesystem::permissions(".", std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                          std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
    // The check runs in a child process, which hands its result back as text. An empty string
    // means success.
    const std::string failure = in_child([&] {
        // This has to come before the dialog is used, because root could write to the folder
        // whatever its permissions say.
        if (!become_unprivileged())
            return std::string("cannot become the unprivileged user");
        // Static, so that the step below can fill it without a capture.
        static std::string message;
        choose(CMD_NEW);
        h.when([](Ui& ui) { return ui.find_dialog(NEW_SPREAD_DIALOG) != nullptr; },
               [](Ui& ui) {
                   const HWND d = ui.find_dialog(NEW_SPREAD_DIALOG);
                   type_into(ui, d, 101, "Mine");
                   type_into(ui, d, 102, "MINE.ZKS");
                   type_into(ui, d, 103, "3");
                   ui.click_control(d, IDOK);
               },
               "the new-spread dialog");
        h.when([](Ui& ui) { return ui.find_caption("Error") != nullptr; },
               [](Ui& ui) {
                   message = ui.message_text(ui.find_caption("Error"));
                   ui.key(VK_RETURN);
               },
               "the error box");
        // The error leaves the dialog open, so it is cancelled to let the program reach its exit.
        h.then([](Ui& ui) { ui.click_control(ui.find_dialog(NEW_SPREAD_DIALOG), IDCANCEL); });
        run();
        const std::string expected =
            "Your spread cannot be saved in the working folder " + folder + ": it cannot be written to.";
        // On failure the actual message is returned, so that it shows up in the parent's
        // comparison.
        return message == expected ? std::string() : "the box said '" + message + "'";
    });
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_EQ(failure, "");
}

TEST(RefusedFileName, TakesControlCharactersAsWellAsTheSeparatorsAndWildcardsAndALeadingDot)
{
    // The dot is refused only at the start of a name; in the next line one in the middle is
    // accepted.
    EXPECT_TRUE(refused_file_name(".ZKS"));
    EXPECT_FALSE(refused_file_name("A.B.ZKS"));
    EXPECT_TRUE(refused_file_name("A\tB.ZKS"));
    // 0x1f is the last control character before the space, and the space itself is allowed in the
    // line below.
    EXPECT_TRUE(refused_file_name("\x1f.ZKS"));
    EXPECT_FALSE(refused_file_name("MY SPREAD.ZKS"));
    // Bytes above 0x7f are ordinary letters here. Where char is signed, 0xe9 is -23, so a plain
    // comparison with the space would wrongly take it for a control character.
    EXPECT_FALSE(refused_file_name("\xe9T\xc9.ZKS"));
}

TEST_F(NewSpreadDialog, OkKeepsTheFirstCharactersOfEachFieldAndLeavesNoFileBehind)
{
    static std::string help;
    // Six characters more than the title keeps: 55 are typed and 49 remain.
    const std::string longTitle(55, 't');
    new_spread(longTitle, "new.zks", "100", &help);
    next([](Ui& ui) {
        EXPECT_EQ(CancelNewSpread, 0);
        EXPECT_EQ(std::string(title), std::string(49, 't'));
        EXPECT_STREQ(SpreadFilename, "NEW.ZKS");
        // The count field keeps two characters, so "100" becomes 10 and passes the check instead
        // of being refused as too many.
        EXPECT_EQ(NumCards, 10);
        EXPECT_EQ(NumHorizontal, 0);
        // The trial file made to test the name is already gone while the spread is being designed,
        // so answering No later leaves nothing behind.
        EXPECT_FALSE(std::filesystem::exists("NEW.ZKS"));
        EXPECT_EQ(ui.caption(main_window(ui)), "Quorvale Zarkane V2.03 - " + std::string(49, 't'));
    });
    EXPECT_EQ(run(IDNO), 1);
    EXPECT_FALSE(std::filesystem::exists("NEW.ZKS"));
    // The help text names the file in the capitals in which it was stored, not as it was typed.
    EXPECT_NE(help.find("recorded to a file called NEW.ZKS when you Exit."), std::string::npos);
}

TEST_F(NewSpreadDialog, AltF4IsACancelAndNothingIsAskedLater)
{
    choose(CMD_NEW);
    h.when([](Ui& ui) { return ui.find_dialog(NEW_SPREAD_DIALOG) != nullptr; },
           [](Ui& ui) {
               // Only the title is filled in, which OK would refuse. Closing the dialog must not
               // run the checks or bring up an error box.
               type_into(ui, ui.find_dialog(NEW_SPREAD_DIALOG), 101, "Kept");
               ui.alt_f4();
           },
           "the new-spread dialog");
    next([](Ui&) {
        // Closing the window sets the same flag as the Cancel button, and no buttons are created.
        EXPECT_EQ(CancelNewSpread, 1);
        for (HWND button : ButtonHandles) EXPECT_EQ(button, nullptr);
    });
    // No save question: the driver would find the program waiting on it.
    EXPECT_EQ(run(), 1);
}
