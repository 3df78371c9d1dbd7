// The accessibility bridge's own rules, without a bus: which sessions it
// looks for a bus in, which files it takes for its module, and the pieces of
// text its Text interface hands out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/sdl/atk/loader/bridge_loader.h"
#include "platform/backend/sdl/atk/loader/bus_probe.h"
#include "platform/backend/sdl/atk/text_ranges.h"

using namespace platform::backend::atk;

namespace {

TEST(AccessBridge, LooksForABusOnlyWhereTheSessionNamesOne)
{
    struct Case {
        const char* session;  // DBUS_SESSION_BUS_ADDRESS; null: unset
        const char* atspi;    // AT_SPI_BUS_ADDRESS
        const char* off;      // NO_AT_BRIDGE
        bool looks;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {"", nullptr, nullptr, false},
        {"unix:path=/run/user/0/bus", nullptr, nullptr, true},
        {nullptr, "unix:path=/tmp/at-spi", nullptr, true},
        {"unix:path=/run/user/0/bus", nullptr, "1", false},
        {"unix:path=/run/user/0/bus", nullptr, "0", true},
    };
    const auto put = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        put("DBUS_SESSION_BUS_ADDRESS", c.session);
        put("AT_SPI_BUS_ADDRESS", c.atspi);
        put("NO_AT_BRIDGE", c.off);
        EXPECT_EQ(session_bus_named(), c.looks) << (c.session ? c.session : "-") << " " << (c.atspi ? c.atspi : "-")
                                                << " " << (c.off ? c.off : "-");
    }
}

// The module built beside the program loads with every symbol bound; any
// other file is refused with the reason, and the program goes on.
TEST(AccessBridge, LoadsOnlyTheBridgesModule)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zq-access-module-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string notElf = (folder / "zarkane-access.so").string();
    std::ofstream(notElf) << "not a shared object\n";
    struct Case {
        std::string path;
        const char* error;  // a part of the reason given; null: loaded
    };
    const Case cases[] = {
        {ZQ_ACCESS_MODULE_PATH, nullptr},
        {(folder / "missing.so").string(), "No such file"},
        {notElf, "zarkane-access.so"},
        {"libm.so.6", "has no zq_access_bridge_module"},
    };
    for (const Case& c : cases) {
        const LoadedBridge loaded = load_bridge_module(c.path);
        if (!c.error) {
            ASSERT_NE(loaded.module, nullptr) << loaded.error;
            EXPECT_NE(loaded.module->join, nullptr);
        } else {
            EXPECT_EQ(loaded.module, nullptr) << c.path;
            EXPECT_NE(loaded.error.find(c.error), std::string::npos) << loaded.error;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(AccessBridge, HandsOutTextByCharactersNotBytes)
{
    const std::string text = "Caf\xC3\xA9 au lait";  // "Café au lait": 12 characters, 13 bytes
    EXPECT_EQ(character_count(text), 12);
    EXPECT_EQ(characters(text, 2, 5), "f\xC3\xA9 ");
    EXPECT_EQ(characters(text, 8, -1), "lait");
    EXPECT_EQ(characters(text, -3, 99), text);
    EXPECT_EQ(character_at(text, 3), U'\u00E9');
    EXPECT_EQ(character_at(text, 12), 0U);
}

TEST(AccessBridge, FindsTheWordSentenceOrLineAroundAnOffset)
{
    const std::string text = "The past. What has led\nup to it!\n";
    struct Case {
        int offset;
        TextUnit unit;
        int start, end;
    };
    const Case cases[] = {
        {1, TextUnit::Character, 1, 2},
        {40, TextUnit::Character, 33, 33},    // past the end
        {5, TextUnit::Word, 4, 8},            // "past"
        {8, TextUnit::Word, 4, 8},            // at "." the word before
        {5, TextUnit::WordStart, 4, 10},      // "past. "
        {5, TextUnit::WordEnd, 3, 8},         // " past"
        {12, TextUnit::Sentence, 10, 32},     // "What has led\nup to it!"
        {2, TextUnit::SentenceStart, 0, 10},  // "The past. "
        {12, TextUnit::SentenceEnd, 9, 32},   // " What has led\nup to it!"
        {12, TextUnit::Line, 0, 23},          // the first line with its break
        {25, TextUnit::Line, 23, 33},
        {25, TextUnit::LineEnd, 22, 32},      // the break before, up to this line's end
    };
    for (const Case& c : cases) {
        const TextRange r = unit_at(text, c.offset, c.unit);
        EXPECT_EQ(r.start, c.start) << "offset " << c.offset << " unit " << static_cast<int>(c.unit);
        EXPECT_EQ(r.end, c.end) << "offset " << c.offset << " unit " << static_cast<int>(c.unit);
    }
}

}  // namespace
