// The settings tool writes the settings file the program writes at its first
// start (the settings tests hold the program to the same fixture), and never
// touches a file that is there already.
#include <gtest/gtest.h>

#include <string>

#include "tools/tool_runs.h"

using namespace tool_runs;

namespace {

std::filesystem::path settings_tool()
{
    return std::filesystem::path(ZQ_BINARY_DIR) / "tools/settings/zarkane-settings";
}

TEST(SettingsTool, WritesTheFirstStartFileAndLeavesAnExistingOneAlone)
{
    const std::string first_start = read_bytes(std::filesystem::path(ZQ_FIXTURES) / "settings_as_created.ini");
    ASSERT_FALSE(first_start.empty());
    const struct {
        const char* what;
        const char* before;  // nullptr: no file there
        int exit_code;
        std::string after;
    } cases[] = {
        {"a new file", nullptr, 0, first_start},
        {"a file of the user's", "ColourRefRGB=255\r\n", 1, "ColourRefRGB=255\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const std::filesystem::path file = folder.path() / "qvzark.ini";
        if (c.before) write_bytes(file, c.before);
        const CommandResult written = run(quoted(settings_tool()) + " " + quoted(file));
        EXPECT_EQ(written.exit_code, c.exit_code) << written.output;
        EXPECT_EQ(read_bytes(file), c.after);
    }
}

}  // namespace
