// The setup start mode driven as a user would: OK writes the five settings in
// place, Cancel writes nothing, the colour chooser and the spread file chooser
// feed the dialog, and a failing file chooser is reported.
#include "settings/setup_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "settings/child_process.h"
#include "settings/settings_file.h"
#include "settings/working_folder.h"
#include "shell/startup.h"

using namespace platform;
using platform::testing::Ui;
namespace fs = std::filesystem;

namespace {

constexpr const char* INI = "qvzark.ini";
// The caption by which the steps recognise the spread file chooser.
constexpr const char* FILE_TITLE = "Choose the spread you wish to auto-start";
// The chooser's edit fields for the three colour parts, typed as decimal numbers.
constexpr int CHOOSER_RED = 723, CHOOSER_GREEN = 724, CHOOSER_BLUE = 725;
// The name field, used in the spread file chooser and in the image folder chooser alike.
constexpr int FILE_NAME_FIELD = 1152;

HWND setup(Ui& ui) { return ui.find_dialog(SETUP_DIALOG); }

// The setup dialog waits in its own loop with nothing above it.
bool setup_waiting(Ui& ui)
{
    // A chooser or an error box above the dialog is the active window instead, so steps for the
    // dialog hold back until it has closed. The null test keeps a moment without any window from
    // counting as a match.
    return setup(ui) != nullptr && ui.active() == setup(ui) && hWnd_sim_dialog == setup(ui) && FirstRun == 0;
}

// Changes the first occurrence of from, which must be present, since replace throws on the npos of
// a failed find. It may be just the start of a line: replacing "DefaultStartUpSpread=" by itself
// plus a path fills in an empty value.
std::string with_line(std::string file, const std::string& from, const std::string& to)
{
    file.replace(file.find(from), from.size(), to);
    return file;
}

// Typing goes to the control with the focus, so that is set first. The selection from 0 to -1
// covers the old text, and the first typed character replaces it.
void retype(Ui& ui, HWND dialog, int field, const std::string& text)
{
    SetFocus(GetDlgItem(dialog, field));
    SendDlgItemMessageA(dialog, field, EM_SETSEL, 0, -1);
    ui.type(text);
}

// The swatch's colour, read inside it on the screen.
COLORREF swatch(Ui& ui)
{
    const RECT client = ui.client_rect(setup(ui));
    // A single pixel, 100 to the right and 40 down from the dialog's client corner. Reading the
    // screen shows what was really painted, not which colour the program has stored.
    return ui.screen_pixel(client.left + 100, client.top + 40);
}

// Runs the real WinMain against steps that a test queues beforehand. Each step has a condition to
// wait for and an action to take, and steps with the same condition rely on the order in which
// they were queued. The actions run inside run(), so results leave them through variables of the
// test.
class SetupDialog : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the settings file is closed while the
    // ProgramWorld still exists. After a test that has closed the file itself this call does
    // nothing.
    ~SetupDialog() override { TerminateIniFile(); }

    void on_setup(std::function<void(Ui&)> step, std::string what = "the setup dialog")
    {
        h.when(setup_waiting, std::move(step), std::move(what));
    }
    // The window is looked up once in the condition and again for the action, which needs its
    // handle. Caption and step are captured by copy because both lambdas run after this method has
    // returned.
    void on_caption(const std::string& caption, std::function<void(Ui&, HWND)> step)
    {
        h.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
               [caption, step](Ui& ui) { step(ui, ui.find_caption(caption)); }, caption);
    }
    // Queues two steps: the click that opens the chooser, and the answer once its window exists.
    // Nothing happens until run() is called.
    void choose_colour(int r, int g, int b)
    {
        on_setup([](Ui& ui) { ui.click_control(setup(ui), 106); }, "Change Background Colour");
        on_caption("Colour", [=](Ui& ui, HWND chooser) {
            retype(ui, chooser, CHOOSER_RED, std::to_string(r));
            retype(ui, chooser, CHOOSER_GREEN, std::to_string(g));
            retype(ui, chooser, CHOOSER_BLUE, std::to_string(b));
            ui.key(VK_RETURN);
        });
    }
    // Works like choose_colour: a click on button 104, then the typed name and Return in the file
    // chooser. The name is copied for the later step.
    void choose_spread(const std::string& typed)
    {
        on_setup([](Ui& ui) { ui.click_control(setup(ui), 104); }, "Change Default Start-Up Spread");
        on_caption(FILE_TITLE, [typed](Ui& ui, HWND chooser) {
            retype(ui, chooser, FILE_NAME_FIELD, typed);
            ui.key(VK_RETURN);
        });
    }
    // The default command line starts the setup dialog, and the tests expect 0 back from it; an
    // empty one starts the main window, which ends with 1.
    int run(const char* commandLine = "ZarkaneSetup")
    {
        return WinMain(make_instance(zarkane_resources()), nullptr, commandLine, 1);
    }

    ProgramWorld h;
};

}  // namespace

TEST_F(SetupDialog, OkKeepsEveryLineAndAddsTheStartBannerOnce)
{
    // A new installation: the file is created at start-up.
    std::string field_101, field_105;
    bool edit_help = false, banner = false;
    // The controls are read before OK is clicked, because the dialog is gone by the time run()
    // returns.
    on_setup([&](Ui& ui) {
        field_101 = ui.text(setup(ui), 101);
        field_105 = ui.text(setup(ui), 105);
        edit_help = ui.checked(setup(ui), 102);
        banner = ui.checked(setup(ui), 103);
        // Control 1 is OK, the standard IDOK; the tests that cancel click 2, IDCANCEL.
        ui.click_control(setup(ui), 1);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(field_101, "images\\");
    EXPECT_EQ(field_105, "");
    EXPECT_TRUE(edit_help);
    EXPECT_TRUE(banner);
    EXPECT_EQ(read_bytes(INI), fixture("settings_after_setup_ok.ini"));

    // A second OK finds the banner line and writes it in place.
    on_setup([](Ui& ui) { ui.click_control(setup(ui), 1); });
    run();
    EXPECT_EQ(read_bytes(INI), fixture("settings_after_setup_ok.ini"));
}

TEST_F(SetupDialog, EditHelpOffOpensClearAndCheckingItWritesOne)
{
    const std::string before = with_line(fixture("settings_as_created.ini"), "ShowEditHelp=1", "ShowEditHelp=0");
    write_bytes(INI, before);
    bool opened_checked = true;
    on_setup([&](Ui& ui) {
        opened_checked = ui.checked(setup(ui), 102);
        // The click checks the clear box, so OK then writes 1 and the file must equal the one that
        // OK gives for unchanged settings.
        ui.click_control(setup(ui), 102);
    });
    on_setup([](Ui& ui) { ui.click_control(setup(ui), 1); });
    run();
    EXPECT_FALSE(opened_checked);
    EXPECT_EQ(read_bytes(INI), fixture("settings_after_setup_ok.ini"));
}

TEST_F(SetupDialog, ChosenColourShowsInTheSwatchAndIsStoredOnlyByOk)
{
    struct Case {
        int button;
        const char* stored;
    };
    // Cancel comes first and OK last, because the main window started after the loop needs the
    // stored colour: 16 + 1280 + 3145728 = 3147024.
    for (const Case& c : {Case{2, "ColourRefRGB=50249"}, Case{1, "ColourRefRGB=3147024"}}) {
        write_bytes(INI, fixture("settings_as_created.ini"));
        choose_colour(16, 5, 48);  // 16 + 5 * 256 + 48 * 65536
        // shown_after stays at -1 if the swatch step never runs, and the check for at least 0 then
        // fails.
        std::int64_t chosen_at = 0, shown_after = -1;
        // The dialog is active again only after the chooser has closed, so the time is counted
        // from there.
        on_setup([&](Ui& ui) { chosen_at = ui.now_ms(); });
        // The swatch shows the new colour at the latest at the next five-second repaint.
        h.when([](Ui& ui) { return setup_waiting(ui) && swatch(ui) == RGB(16, 5, 48); },
               [&](Ui& ui) {
                   shown_after = ui.now_ms() - chosen_at;
                   ui.click_control(setup(ui), c.button);
               },
               "the new colour in the swatch");
        run();
        TerminateIniFile();
        EXPECT_GE(shown_after, 0);
        EXPECT_LE(shown_after, 5000);
        // Cancel must leave the file as it was created, even without the start banner line that OK
        // adds.
        if (c.button == 2) {
            EXPECT_EQ(read_bytes(INI), fixture("settings_as_created.ini"));
        } else {
            EXPECT_EQ(read_bytes(INI),
                      with_line(fixture("settings_after_setup_ok.ini"), "ColourRefRGB=50249", c.stored));
        }
    }

    // The main window started next has the stored colour.
    fs::create_directory("images");
    // "BM" is merely the signature of a bitmap file; there is no picture behind it.
    write_bytes("images/1.bmp", "BM");
    COLORREF background = 0;
    h.when([](Ui& ui) { return ui.find_dialog(MAIN_WINDOW_DIALOG) != nullptr && FirstRun == 0 && hWnd_sim_dialog == ui.find_dialog(MAIN_WINDOW_DIALOG); },
           [&](Ui& ui) {
               const RECT client = ui.client_rect(ui.find_dialog(MAIN_WINDOW_DIALOG));
               // A point inside the window, read from the screen before the window is closed.
               background = ui.screen_pixel(client.left + 300, client.top + 300);
               ui.close(ui.find_dialog(MAIN_WINDOW_DIALOG));
           },
           "the main window");
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(background, RGB(16, 5, 48));
}

TEST_F(SetupDialog, SwatchShowsTheMainWindowsGreyForMinusOneAndRepaintsWithinFiveSeconds)
{
    // With -1 in place of a colour the swatch is expected in the grey RGB(200, 200, 200).
    write_bytes(INI, with_line(fixture("settings_as_created.ini"), "ColourRefRGB=50249", "ColourRefRGB=-1"));
    COLORREF grey = 0, covered = 0, restored = 0;
    std::int64_t covered_at = 0;
    on_setup([&](Ui& ui) {
        grey = swatch(ui);
        // Something paints over the swatch without telling the dialog.
        const HDC dc = GetDC(setup(ui));
        // Large enough to cover the point 100, 40 at which swatch() reads.
        const RECT all{0, 0, 400, 400};
        const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        FillRect(dc, &all, black);
        DeleteObject(black);
        ReleaseDC(setup(ui), dc);
        // Read back at once, to prove that the black reached the screen; otherwise the repaint
        // awaited below would prove nothing.
        covered = swatch(ui);
        covered_at = ui.now_ms();
    });
    // Waits for any colour but black and leaves the comparison with the grey until after the run,
    // so a wrong colour is reported as such instead of as a step that never came.
    h.when([&](Ui& ui) { return swatch(ui) != RGB(0, 0, 0); },
           [&](Ui& ui) {
               restored = swatch(ui);
               EXPECT_LE(ui.now_ms() - covered_at, 5000);
               ui.click_control(setup(ui), 2);
           },
           "the swatch painted again");
    run();
    EXPECT_EQ(grey, RGB(200, 200, 200));
    EXPECT_EQ(covered, RGB(0, 0, 0));
    EXPECT_EQ(restored, RGB(200, 200, 200));
}

TEST_F(SetupDialog, ChosenSpreadGoesIntoTheFieldAndTheFileAndRunsAtTheNextStart)
{
    write_bytes("Daily.ZKS", read_bytes(fs::path(ZQ_SOURCE_DIR) / "data/spreads/CELTIC.ZKS"));
    // Only the bare file name is typed, yet field, variable and file are all expected to hold the
    // full path.
    const std::string path = (fs::current_path() / "Daily.ZKS").string();
    std::string field;
    choose_spread("Daily.ZKS");
    on_setup([&](Ui& ui) {
        field = ui.text(setup(ui), 105);
        ui.click_control(setup(ui), 1);
    });
    run();
    EXPECT_EQ(field, path);
    EXPECT_STREQ(DefaultStartUpSpread, path.c_str());
    EXPECT_EQ(read_bytes(INI), with_line(fixture("settings_after_setup_ok.ini"), "DefaultStartUpSpread=",
                                         "DefaultStartUpSpread=" + path));
    // Ends the file of the first run, so the second start has to load the spread from disk.
    TerminateIniFile();

    // The main window started next lays out that spread without the picker.
    fs::create_directory("images");
    write_bytes("images/1.bmp", "BM");
    std::string auto_load, caption;
    h.when([](Ui& ui) { return ui.find_caption("Auto-load activated!") != nullptr; },
           [&](Ui& ui) {
               auto_load = ui.message_text(ui.find_caption("Auto-load activated!"));
               ui.key(VK_RETURN);
           },
           "the auto-load box");
    // Straight to the shuffle: a picker would wait for an answer no step gives.
    h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); }, "the shuffle");
    // The reading counts as laid out when the shuffle has gone, the main window is the current
    // dialog again and its caption is no longer the bare program title.
    h.when(
        [&](Ui& ui) {
            return ui.find_dialog(MAIN_WINDOW_DIALOG) != nullptr && hWnd_sim_dialog == ui.find_dialog(MAIN_WINDOW_DIALOG) && ui.find_dialog(SHUFFLE_DIALOG) == nullptr &&
                   ui.caption(ui.find_dialog(MAIN_WINDOW_DIALOG)) != "Quorvale Zarkane V2.03";
        },
        [&](Ui& ui) {
            caption = ui.caption(ui.find_dialog(MAIN_WINDOW_DIALOG));
            ui.close(ui.find_dialog(MAIN_WINDOW_DIALOG));
        },
        "the reading laid out");
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(auto_load, "Auto-loading The Celtic Cross");
    EXPECT_EQ(caption, "Quorvale Zarkane V2.03 - The Celtic Cross");
}

TEST_F(SetupDialog, ALongPathIsKeptBelowTheWorkingFolderOrRefusedAndCancelKeepsTheSpread)
{
    // Paths longer than the 254 characters the start-up spread can hold: one
    // that fits once the working folder is taken off, and one that does not.
    const std::string deep = std::string(120, 'a') + "/" + std::string(120, 'b');
    // With "/Long.ZKS" the first path has 241 + 9 = 250 characters below the working folder and
    // fits into 254; the second has 261 + 9 = 270 and does not.
    const std::string deeper = std::string(130, 'c') + "/" + std::string(130, 'd');
    for (const std::string& folder : {deep, deeper}) {
        fs::create_directories(folder);
        write_bytes(folder + "/Long.ZKS", "x");
    }
    const auto choose = [](const std::string& path) {
        return [path](Ui& ui, HWND chooser) {
            retype(ui, chooser, FILE_NAME_FIELD, path);
            ui.key(VK_RETURN);
        };
    };
    // An empty warning means that no error box may come; spread is what the field and the variable
    // hold afterwards.
    struct Case {
        const char* what;
        std::function<void(Ui&, HWND)> answer;
        std::string warning;
        std::string spread;
    };
    const std::vector<Case> cases = {
        {"cancel", [](Ui& ui, HWND) { ui.key(VK_ESCAPE); }, "", "Old.ZKS"},
        {"long, shorter below the working folder", choose((fs::current_path() / deep / "Long.ZKS").string()), "",
         deep + "/Long.ZKS"},
        {"too long below the working folder too", choose((fs::current_path() / deeper / "Long.ZKS").string()),
         "The spread 'Long.ZKS' cannot be the start-up spread: its path is longer than the 254 characters the "
         "setting can hold.",
         "Old.ZKS"},
    };
    for (const Case& c : cases) {
        // Each round starts with Old.ZKS, so a cancelled or refused choice can be told from one
        // that emptied the setting.
        write_bytes(INI, with_line(fixture("settings_as_created.ini"), "DefaultStartUpSpread=",
                                   "DefaultStartUpSpread=Old.ZKS"));
        std::string warning, field;
        std::size_t windows = 0;
        on_setup([](Ui& ui) { ui.click_control(setup(ui), 104); });
        on_caption(FILE_TITLE, c.answer);
        // The step is queued only where a box is expected, since in the other cases it would wait
        // for a window that never opens.
        if (!c.warning.empty()) {
            on_caption("Error", [&](Ui& ui, HWND box) {
                warning = ui.message_text(box);
                ui.key(VK_RETURN);
            });
        }
        on_setup([&](Ui& ui) {
            // Exactly one top window means that the chooser and the error box have closed and the
            // setup dialog alone is left.
            windows = ui.top_windows().size();
            field = ui.text(setup(ui), 105);
            ui.click_control(setup(ui), 2);
        });
        run();
        TerminateIniFile();
        EXPECT_EQ(warning, c.warning) << c.what;
        EXPECT_EQ(windows, 1u) << c.what;
        EXPECT_EQ(field, c.spread) << c.what;
        // The dialog was left with Cancel, yet the variable holds the accepted long path: a choice
        // reaches it without OK.
        EXPECT_STREQ(DefaultStartUpSpread, c.spread.c_str()) << c.what;
    }
}

TEST_F(SetupDialog, OkThatCannotWriteTellsAndStaysOpen)
{
    const std::string created = fixture("settings_as_created.ini");
    struct Case {
        const char* what;
        bool folder;      // a folder stands where the settings file should be
        long size_limit;  // 0: none
    };
    // With the limit the file cannot grow by the "ShowStartBanner=" line that OK adds.
    for (const Case& c : {Case{"no file", true, 0}, Case{"file cannot grow", false, static_cast<long>(created.size()) + 2}}) {
        // The round before may have left a folder or a file under this name, and remove_all clears
        // either.
        fs::remove_all(INI);
        if (c.folder)
            fs::create_directory(INI);
        else
            write_bytes(INI, created);
        // The size limit cannot be raised again by an ordinary process, so it is confined to the
        // child. Variables set there do not reach the parent either, which is why the check
        // returns its failure as text.
        const std::string failure = in_child([&] {
            // Two spare bytes are too few for "ShowStartBanner=1" and its line end, which take 19.
            if (c.size_limit && !limit_file_size(c.size_limit)) return std::string("no size limit");
            std::string text, caption;
            bool still_open = false;
            on_setup([](Ui& ui) { ui.click_control(setup(ui), 1); }, "OK");
            h.when([](Ui& ui) { return ui.find_caption("qvzark.ini") != nullptr; },
                   [&](Ui& ui) {
                       text = ui.message_text(ui.find_caption("qvzark.ini"));
                       ui.key(VK_RETURN);
                   },
                   "the error box");
            // This step can run only if the dialog is waiting again after the error box. Had OK
            // closed it, still_open would remain false and the child would report that.
            on_setup([&](Ui& ui) {
                still_open = true;
                ui.click_control(setup(ui), 2);
            });
            WinMain(make_instance(zarkane_resources()), nullptr, "ZarkaneSetup", 1);
            if (text != "Error writing file") return "the box said '" + text + "'";
            // Wrapped in std::string because all returns of a lambda without a declared result
            // type must have the same type.
            return std::string(still_open ? "" : "the dialog closed");
        });
        EXPECT_EQ(failure, "") << c.what;
        if (c.folder)
            EXPECT_TRUE(fs::is_directory(INI));
        else
            EXPECT_EQ(read_bytes(INI), created) << c.what;
    }
}

TEST_F(SetupDialog, ChangeImageDirectoryTakesAFolderWithTheFirstPictureAndOkWritesIt)
{
    fs::create_directories("my cards");
    write_bytes("my cards/1.bmp", "BM");
    fs::create_directory("empty");
    // The program is expected to put a slash after the chosen folder, so that a file name can
    // follow directly.
    const std::string cards = (fs::current_path() / "my cards").string() + "/";
    struct Case {
        const char* what;
        std::string typed;  // empty: Cancel
        std::string warning;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"a folder with 1.bmp", "my cards", "", cards},
        {"a folder without it",
         "empty",
         "The folder " + (fs::current_path() / "empty").string() +
             "/ holds no 1.bmp, the picture of the first card.  Choose the folder of your card pictures.",
         "images\\"},
        {"cancel", "", "", "images\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(INI, fixture("settings_as_created.ini"));
        std::string warning, field;
        // The button shares its id with the field, which GetDlgItem finds first.
        on_setup([](Ui& ui) { SendMessageA(setup(ui), WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0); },
                 "Change Image Directory");
        on_caption("Choose the folder of your card pictures", [c](Ui& ui, HWND chooser) {
            if (c.typed.empty()) return ui.key(VK_ESCAPE);
            retype(ui, chooser, FILE_NAME_FIELD, c.typed);
            ui.key(VK_RETURN);
        });
        // As with the spreads, the error box gets a step only in the case that expects one.
        if (!c.warning.empty()) {
            on_caption("Error", [&](Ui& ui, HWND box) {
                warning = ui.message_text(box);
                ui.key(VK_RETURN);
            });
        }
        on_setup([&](Ui& ui) {
            field = ui.text(setup(ui), 101);
            // OK is clicked in every case, so the file also shows that a refused or cancelled
            // folder leaves the old directory in place.
            ui.click_control(setup(ui), 1);
        });
        run();
        TerminateIniFile();
        EXPECT_EQ(warning, c.warning);
        EXPECT_EQ(field, c.field);
        // Where the field still says "images\" this replaces the text by itself, and the file must
        // equal the fixture unchanged.
        EXPECT_EQ(read_bytes(INI), with_line(fixture("settings_after_setup_ok.ini"), "ImageDir=images\\", "ImageDir=" + c.field));
    }
}
