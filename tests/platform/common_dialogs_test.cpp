// The colour chooser and the file chooser, driven as a user would: happy
// paths, cancel, bad input, and the failures the caller must be told about.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/testing/harness.h"

namespace {

using namespace platform;
using platform::testing::Harness;
using platform::testing::Ui;
namespace fs = std::filesystem;

using Action = std::function<void(Ui&, HWND dialog)>;

// Gives each action at its own wait while the window with the caption is on show.
void act(Harness& harness, const std::string& caption, const std::vector<Action>& actions)
{
    // The steps run later, inside the chooser's own message loop, when a list passed as a
    // temporary is gone. The caption and the action are therefore captured by value, and the
    // dialog is looked up again when its step comes.
    for (const Action& action : actions)
        harness.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
                     [caption, action](Ui& ui) { action(ui, ui.find_caption(caption)); }, caption);
}

// The key goes to whatever has the focus, so the dialog's handle is not needed.
Action key(int vk)
{
    return [vk](Ui& ui, HWND) { ui.key(vk); };
}

// Replaces a field's text as a user would: select it all, then type.
Action retype(int id, std::string text)
{
    return [id, text](Ui& ui, HWND dialog) {
        SetFocus(GetDlgItem(dialog, id));
        // The range from 0 to -1 selects the whole text, so the typing replaces it; otherwise the
        // new text would be added to the old.
        SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
        ui.type(text);
    };
}

constexpr int RED = 723;
constexpr int BASIC = 720;

TEST(ColourChooserTest, ChoosesByFieldsOrSwatchAndCancels)
{
    struct Case {
        const char* what;
        std::vector<Action> actions;
        BOOL result;
        COLORREF colour;
    };
    const Action pure_red_swatch = [](Ui& ui, HWND dialog) {
        // The basic colours lie in 8 columns and 6 rows; pure red starts the second row.
        const RECT grid = ui.window_rect(GetDlgItem(dialog, BASIC));
        // Aims at the middle of a swatch. A column is an eighth of the width, so its middle is at
        // 1/16; the second row's middle is one and a half rows down, and 1.5 of 6 rows is 3/12.
        ui.click(grid.left + (grid.right - grid.left) / 16, grid.top + (grid.bottom - grid.top) * 3 / 12);
    };
    // The start colour is 10, 20, 30. Typing 200 for red changes that part alone, while a
    // cancelled choice must leave all three parts as they were.
    const std::vector<Case> cases = {
        {"red typed", {retype(RED, "200"), key(VK_RETURN)}, TRUE, RGB(200, 20, 30)},
        {"swatch", {pure_red_swatch, key(VK_RETURN)}, TRUE, RGB(255, 0, 0)},
        {"cancel", {retype(RED, "200"), key(VK_ESCAPE)}, FALSE, RGB(10, 20, 30)},
        {"out of range is refused", {retype(RED, "300"), key(VK_RETURN)}, FALSE, RGB(10, 20, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness harness;
        // Queued before ChooseColorA is called, because that call returns only when the chooser
        // has closed.
        act(harness, "Colour", c.actions);
        // The name is compared as a std::string, since comparing two char pointers would compare
        // addresses.
        if (c.what == std::string("out of range is refused")) {
            // The warning comes in a box over the chooser; the chooser stays open.
            harness.when([](Ui& ui) { return ui.top_windows().size() > 1; }, [](Ui& ui) { ui.key(VK_RETURN); },
                         "the warning");
            // The refused value leaves the chooser open, and without this Escape the call would
            // not return. That is why the case expects FALSE.
            act(harness, "Colour", {key(VK_ESCAPE)});
        }
        COLORREF custom[16] = {};
        // One custom colour is set to show that the caller's array comes back unchanged, whether
        // the choice is taken or cancelled.
        custom[3] = RGB(1, 2, 3);
        CHOOSECOLORA choose;
        choose.rgbResult = RGB(10, 20, 30);
        choose.lpCustColors = custom;
        choose.Flags = CC_RGBINIT | CC_FULLOPEN;
        EXPECT_EQ(ChooseColorA(&choose), c.result) << c.what;
        EXPECT_EQ(choose.rgbResult, c.colour) << c.what;
        EXPECT_EQ(custom[3], RGB(1, 2, 3)) << c.what;
        // Zero after FALSE is how a caller tells a cancelled choice from a failed one.
        EXPECT_EQ(CommDlgExtendedError(), 0u) << c.what;
    }
}

constexpr int NAME = 1152;
constexpr int LIST = 1120;
constexpr const char* TITLE = "Choose the spread you wish to auto-start";

class FileChooserTest : public ::testing::Test {
protected:
    // A.ZKS and b.zks differ in case to test the filter, notes.txt must be left out by it, and sub
    // holds a file to be reached through a folder. For a name without a folder parent_path is
    // empty, so create_directories gets the harness folder itself.
    void SetUp() override
    {
        for (const char* name : {"A.ZKS", "b.zks", "notes.txt", "sub/D.ZKS"}) {
            fs::create_directories(harness.folder() / fs::path(name).parent_path());
            std::ofstream(harness.folder() / name) << "x";
        }
        std::strcpy(buffer, initial.c_str());
        // Each label and pattern ends in a NUL, and the NUL that closes the literal is the second
        // one that ends the list.
        request.lpstrFilter = "Zarkane Spread Files (*.ZKS)\0*.ZKS\0";
        request.nFilterIndex = 1;
        request.lpstrFile = buffer;
        request.nMaxFile = sizeof buffer;
        request.lpstrTitle = TITLE;
        request.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
        request.lpstrDefExt = "*";
    }
    // The path is resolved in full, links included, as it is compared with what the chooser
    // returns. canonical throws if the file is not there.
    std::string full(const char* name) const { return fs::canonical(harness.folder() / name).string(); }

    Harness harness;
    std::string initial;
    char buffer[255] = {};
    OPENFILENAMEA request;
};

TEST_F(FileChooserTest, ListsFoldersAndMatchingFilesAndReturnsTheFullPath)
{
    std::vector<std::string> listed;
    // The name is typed as B.ZKS while the file is b.zks; the expected path has the spelling on
    // the disk.
    act(harness, TITLE,
        {[&](Ui& ui, HWND dialog) { listed = ui.list_items(dialog, LIST); }, retype(NAME, "B.ZKS"), key(VK_RETURN)});
    EXPECT_EQ(GetOpenFileNameA(&request), TRUE);
    EXPECT_EQ(listed, (std::vector<std::string>{"[..]", "[sub]", "A.ZKS", "b.zks"}));
    EXPECT_EQ(std::string(buffer), full("b.zks"));
    // nFileOffset counts from the start of the path to the file's name.
    EXPECT_EQ(std::string(buffer + request.nFileOffset), "b.zks");
    // OFN_NOCHANGEDIR is set, so the program's folder must be the same after the choice.
    EXPECT_EQ(fs::current_path(), harness.folder());
}

TEST_F(FileChooserTest, EntersFoldersByDoubleClickAndByEnter)
{
    const Action double_click_sub = [](Ui& ui, HWND dialog) {
        const HWND list = GetDlgItem(dialog, LIST);
        const HDC hdc = GetDC(list);
        // The list's own font has to be selected before measuring, as a fresh device context would
        // give the height of another one. The old font goes back before the context is released.
        const HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
        SIZE line;
        GetTextExtentPoint32A(hdc, "Ag", 2, &line);
        SelectObject(hdc, old);
        ReleaseDC(list, hdc);
        const RECT rect = ui.window_rect(list);
        const int y = rect.top + 2 + line.cy + line.cy / 2;  // the second line, "[sub]"
        ui.click(rect.left + 20, y);
        ui.click(rect.left + 20, y);
    };
    const Action enter_on_parent = [](Ui& ui, HWND dialog) {
        SetFocus(GetDlgItem(dialog, LIST));
        SendDlgItemMessageA(dialog, LIST, LB_SETCURSEL, 0, 0);
        ui.key(VK_RETURN);
    };
    std::vector<std::string> in_sub;
    std::vector<std::string> back;
    act(harness, TITLE,
        {double_click_sub, [&](Ui& ui, HWND dialog) { in_sub = ui.list_items(dialog, LIST); }, enter_on_parent,
         [&](Ui& ui, HWND dialog) { back = ui.list_items(dialog, LIST); }, retype(NAME, "sub\\d.zks"),
         key(VK_RETURN)});
    EXPECT_EQ(GetOpenFileNameA(&request), TRUE);
    EXPECT_EQ(in_sub, (std::vector<std::string>{"[..]", "D.ZKS"}));
    EXPECT_EQ(back, (std::vector<std::string>{"[..]", "[sub]", "A.ZKS", "b.zks"}));
    EXPECT_EQ(std::string(buffer), full("sub/D.ZKS"));
}

TEST_F(FileChooserTest, StartsAtTheInitialChoice)
{
    initial = "sub\\D.ZKS";
    // SetUp has already copied the empty initial text, so the new one must be copied again here.
    std::strcpy(buffer, initial.c_str());
    std::string name;
    // A list without a selection gives -1, so -2 shows that the step never ran.
    int selection = -2;
    act(harness, TITLE, {[&](Ui& ui, HWND dialog) {
                             name = ui.text(dialog, NAME);
                             selection = ui.list_selection(dialog, LIST);
                         },
                         key(VK_RETURN)});
    EXPECT_EQ(GetOpenFileNameA(&request), TRUE);
    EXPECT_EQ(name, "D.ZKS");
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(std::string(buffer), full("sub/D.ZKS"));
}

struct FailureCase {
    const char* what;
    DWORD max_file;
    std::vector<Action> actions;
    DWORD error;
};

// Found by the test library because it shares the namespace of the type; a failing case is then
// shown by its name and not as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class FileChooserFailure : public FileChooserTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FileChooserFailure, CancelAndFailuresLeaveTheBufferAlone)
{
    const FailureCase& c = GetParam();
    // A known text in the buffer makes a write by a cancelled or failed call show.
    std::strcpy(buffer, "before");
    request.nMaxFile = c.max_file;
    act(harness, TITLE, c.actions);
    if (c.what == std::string("missing file")) {
        // The warning comes in a box of the chooser's title over the chooser.
        harness.when([](Ui& ui) { return ui.top_windows().size() > 1; },
                     [](Ui& ui) {
                         // Box and chooser have the same title, so the caption alone does not tell
                         // them apart; the front window must also be another one than the one at
                         // the back.
                         EXPECT_TRUE(ui.caption(ui.top_windows().front()) == TITLE &&
                                     ui.top_windows().front() != ui.top_windows().back());
                         ui.key(VK_RETURN);
                     },
                     "the warning");
        // The chooser is still open after the warning, so the call ends as a cancel, with FALSE
        // and error 0.
        act(harness, TITLE, {key(VK_ESCAPE)});
    }
    EXPECT_EQ(GetOpenFileNameA(&request), FALSE) << c.what;
    EXPECT_EQ(CommDlgExtendedError(), c.error) << c.what;
    EXPECT_EQ(std::string(buffer), "before") << c.what;
}

// A size of 10 has room for "A.ZKS" but not for the full path, which is what the chooser returns.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileChooserFailure,
    ::testing::Values(
        FailureCase{"cancel", 255, {retype(NAME, "A.ZKS"), key(VK_ESCAPE)}, 0},
        FailureCase{"buffer too small", 10, {retype(NAME, "A.ZKS"), key(VK_RETURN)}, FNERR_BUFFERTOOSMALL},
        FailureCase{"missing file", 255, {retype(NAME, "missing.zks"), key(VK_RETURN)}, 0}));

}  // namespace
