// Start modes chosen by the whole command line, the picture check and the exit codes.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "scenario_support.h"
#include "settings/settings_file.h"

using namespace platform;
using platform::testing::Ui;
using namespace shell_test;

namespace {

constexpr int NoPicturesBox = 0;

struct StartCase {
    const char* commandLine;
    bool picture;
    int window;  // the dialog that opens, or the no-pictures box
    int exitCode;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << '<' << c.commandLine << '>' << (c.picture ? " with" : " without") << " 1.bmp";
}

class StartMode : public ::testing::TestWithParam<StartCase> {};

}  // namespace

TEST_P(StartMode, OpensItsWindowAndEndsWithItsExitCode)
{
    const StartCase c = GetParam();
    ProgramWorld h;
    if (c.picture) {
        std::filesystem::create_directory("images");
        write_card_picture("images/1.bmp");
    }
    static std::string boxText;
    const int window = c.window;
    if (window == NoPicturesBox) {
        h.when([](Ui& ui) { return ui.find_caption("No card face images found!") != nullptr; },
               [](Ui& ui) {
                   boxText = ui.message_text(ui.find_caption("No card face images found!"));
                   ui.key(VK_RETURN);
               },
               "the no-pictures box");
    } else if (window == MAIN_WINDOW_DIALOG) {
        h.when(main_window_waiting, [](Ui& ui) { ui.choose_menu(ui.find_dialog(MAIN_WINDOW_DIALOG), 3); }, "the main window");
    } else {
        h.when([window](Ui& ui) { return ui.find_dialog(window) != nullptr; },
               [window](Ui& ui) { ui.close(ui.find_dialog(window)); }, "the mode's window");
    }

    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, c.commandLine, 1), c.exitCode);
    if (window == NoPicturesBox) {
        EXPECT_EQ(boxText,
                  "There were no images found in the directory images\\\n\nYou must download some card face images "
                  "before you can use this program.  See Readme.htm for more details.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartMode,
    ::testing::Values(StartCase{"ZarkaneSetup", false, SETUP_DIALOG, 0}, StartCase{"ZarkaneSetup", true, SETUP_DIALOG, 0},
                      StartCase{"zarkanesetup", true, MAIN_WINDOW_DIALOG, 1},
                      StartCase{"ZarkaneSetup ", true, MAIN_WINDOW_DIALOG, 1},
                      StartCase{"1_card_draw", true, ONE_CARD_DIALOG, 0}, StartCase{"1_card_draw", false, NoPicturesBox, 0},
                      StartCase{"", false, NoPicturesBox, 0}, StartCase{"", true, MAIN_WINDOW_DIALOG, 1},
                      StartCase{"Run now", true, MAIN_WINDOW_DIALOG, 1}));

TEST(StartUp, AnImageDirectoryWithoutASeparatorIsTheFolderItNames)
{
    struct Case {
        const char* image_dir;
        const char* picture;  // the first card's picture
        const char* card_dir;  // the image directory in memory afterwards
    };
    const Case cases[] = {
        {"cards", "cards/1.bmp", "cards/"},
        {"Deck/Cards", "deck/cards/1.bmp", "Deck/Cards/"},
        {"cards\\", "cards/1.bmp", "cards\\"},
        {"pictures/card", "pictures/card1.bmp", "pictures/card"},  // not a folder: a prefix
    };
    for (const Case& c : cases) {
        ProgramWorld h;
        const std::string settings = std::string("Version=2030\r\nImageDir=") + c.image_dir + "\r\n";
        std::ofstream("qvzark.ini", std::ios::binary) << settings;
        std::filesystem::create_directories(std::filesystem::path(c.picture).parent_path());
        write_card_picture(c.picture);
        h.when(main_window_waiting, [](Ui& ui) { ui.close(main_window(ui)); }, "the main window");
        EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1) << c.image_dir;
        EXPECT_STREQ(CardDir, c.card_dir);
        std::ifstream in("qvzark.ini", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), settings) << c.image_dir;
    }
}

TEST(StartUp, MainWindowClosedByItsCloseButtonEndsWithOneAndTheSoundStopped)
{
    ProgramWorld h;
    std::filesystem::create_directory("images");
    write_card_picture("images/1.bmp");
    h.when(main_window_waiting, [](Ui& ui) { ui.close(ui.find_dialog(MAIN_WINDOW_DIALOG)); }, "the main window");
    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
    ASSERT_FALSE(h.display().sound_log().empty());
    EXPECT_EQ(h.display().sound_log().back(), "");
}
