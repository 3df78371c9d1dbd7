// Sounds by file name: the name reaches the display backend translated like a
// file path, and an empty name stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "platform/sound.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(CrtSound, NamesAreTranslatedLikeFilePaths)
{
    char folder[] = "/tmp/zq-sound-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    fs::create_directory("Sounds");
    std::ofstream("Sound1.wav") << "RIFF";
    std::ofstream("Sounds/two.wav") << "RIFF";
    win::install_display(backend::make_headless_backend());

    struct Case {
        const char* name;
        BOOL result;
        const char* played;  // what the backend is asked to play
    } cases[] = {
        {"sound1.wav", TRUE, "Sound1.wav"},
        {"sounds\\TWO.WAV", TRUE, "Sounds/two.wav"},
        {"missing.wav", FALSE, "missing.wav"},  // silent, but the previous sound stops all the same
        {"", TRUE, ""},
        {nullptr, TRUE, ""},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(sndPlaySoundA(c.name, SND_ASYNC | SND_NODEFAULT), c.result) << (c.name ? c.name : "null");
        expected.push_back(c.played);
    }
    ASSERT_NE(backend::headless_backend(), nullptr);
    EXPECT_EQ(backend::headless_backend()->sound_log(), expected);

    fs::current_path(previous);
    fs::remove_all(folder);
}
