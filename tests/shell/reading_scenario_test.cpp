// A whole reading through the main window: the spread runs, a click on a card
// opens its reading dialog with a sound (none after an auto-load), and
// Spread > HTMLise keeps the reading as a web page.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cards/card_reading_dialog.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "scenario_support.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "spreads/spread_variables.h"

using namespace platform;
using platform::testing::Ui;
using namespace shell_test;

namespace {

std::string read_file(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReadingCase {
    bool autoLoad;
    std::vector<std::string> sounds;  // played while the reading dialog is open
};

class Reading : public ::testing::TestWithParam<ReadingCase> {};

}  // namespace

TEST_P(Reading, ACardIsExplainedAndTheReadingKept)
{
    const ReadingCase c = GetParam();
    ProgramWorld h;
    SoundCycle = 0;
    std::filesystem::create_directory("images");
    write_deck("images", 70, 129);
    std::ofstream("TWO.ZKS") << "version=2030\ntitle=Two\ncardmeaning0=Where you stand*\ncardmeaning1=What lies ahead*\n"
                                "card0x=100\ncard0y=100\ncard1x=300\ncard1y=100\nNumCards=2\n";
    if (c.autoLoad) {
        std::string settings = read_file(ZQ_FIXTURES "/settings_as_created.ini");
        const std::string label = "DefaultStartUpSpread=";
        settings.insert(settings.find(label) + label.size(), "TWO.ZKS");
        std::ofstream("qvzark.ini", std::ios::binary) << settings;
        h.when([](Ui& ui) { return ui.find_caption("Auto-load activated!") != nullptr; },
               [](Ui& ui) { ui.key(VK_RETURN); }, "the auto-load box");
    } else {
        h.when(main_window_waiting, [](Ui& ui) { ui.choose_menu(main_window(ui), CMD_RUN); }, "the main window");
        h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
               [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDOK); }, "the spread picker");
    }
    h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) { ui.key(VK_RETURN); }, "the shuffle");

    static std::string position;
    static std::vector<std::string> sounds;
    static int cards[2];
    ProgramWorld* harness = &h;
    h.when([](Ui& ui) { return main_window_waiting(ui) && RunSpreadSelected == 1 && ran_cards_used[0] > 0; },
           [](Ui& ui) { ui.click_client(main_window(ui), 130, 150); }, "the laid-out reading");
    h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
           [harness](Ui& ui) {
               position = ui.text(ui.find_dialog(CARD_READING_DIALOG), 114);
               cards[0] = ran_cards_used[0];
               cards[1] = ran_cards_used[1];
               sounds.clear();
               for (const std::string& path : harness->display().sound_log())
                   sounds.push_back(std::filesystem::path(path).filename().string());
               ui.key(VK_ESCAPE);
           },
           "the card reading dialog");
    h.when(main_window_waiting, [](Ui& ui) { ui.choose_menu(main_window(ui), CMD_HTMLISE); }, "the main window");
    h.when([](Ui& ui) { return ui.find_caption("Tarot.htm created...") != nullptr; },
           [](Ui& ui) { ui.key(VK_RETURN); }, "the report's box");
    h.when(main_window_waiting, [](Ui& ui) { ui.choose_menu(main_window(ui), CMD_EXIT); }, "the main window");

    EXPECT_EQ(WinMain(make_instance(zarkane_resources()), nullptr, "", 1), 1);
    EXPECT_EQ(position, "Where you stand");
    EXPECT_EQ(sounds, c.sounds);
    const std::string page = read_file("TAROT.HTM");
    for (int i = 0; i < 2; ++i) {
        const std::string picture = "<IMG ALIGN=LEFT SRC=\"images\\" + std::to_string(cards[i]) + ".jpg\">";
        EXPECT_NE(page.find(picture), std::string::npos) << picture;
    }
    EXPECT_NE(page.find("<U>What lies ahead</U>"), std::string::npos);
    SpreadFilename[0] = '\0';  // later tests start without a spread named
}

INSTANTIATE_TEST_SUITE_P(Runs, Reading,
                         ::testing::Values(ReadingCase{false, {"sound1.wav"}}, ReadingCase{true, {}}),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) {
                             return info.param.autoLoad ? std::string("AutoLoaded") : std::string("Run");
                         });
