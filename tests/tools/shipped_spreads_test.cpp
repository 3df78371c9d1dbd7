// The spreads shipped with the program: each reads back through the spread
// reader and is written again byte for byte, and its cards fit the main
// window's 1000 x 700 area without covering each other by accident.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/messages.h"
#include "program_world.h"
#include "platform/testing/ui.h"
#include "spreads/spread_file.h"
#include "tools/tool_runs.h"

using namespace tool_runs;
namespace fs = std::filesystem;

namespace {

constexpr int area_width = 1000;
constexpr int area_height = 700;
constexpr int card_width = 70;
constexpr int card_length = 129;

// Pairs of positions that a spread lays across each other on purpose.
const std::set<std::tuple<std::string, int, int>> crossings = {{"CELTIC.ZKS", 0, 1}};

std::vector<fs::path> shipped_spreads()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZQ_SOURCE_DIR) / "data/spreads"))
        if (entry.path().extension() == ".ZKS") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The place of position i of the loaded spread, sideways cards lying 129 x 70.
platform::RECT card_place(int i)
{
    const int x = CardRect[i].left;
    const int y = CardRect[i].top;
    return horizontal[i] ? platform::RECT{x, y, x + card_length, y + card_width}
                         : platform::RECT{x, y, x + card_width, y + card_length};
}

bool overlap(const platform::RECT& a, const platform::RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST(ShippedSpreads, ReadBackAndWriteTheSameBytes)
{
    const std::vector<fs::path> files = shipped_spreads();
    ASSERT_GE(files.size(), 8u);
    // Headless, so the writer's confirmation box can be answered.
    ProgramWorld harness;
    std::set<int> sizes;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_LE(file.filename().string().size(), 12u);
        ASSERT_TRUE(get_spread_data(file.c_str()));
        EXPECT_EQ(version, 2030);
        EXPECT_GT(std::strlen(title), 0u);
        EXPECT_LE(std::strlen(title), 49u);
        ASSERT_GE(NumCards, 1);
        ASSERT_LE(NumCards, 15);
        sizes.insert(NumCards);

        std::strcpy(SpreadFilename, file.c_str());
        for (int i = 0; i < MAX_POSITIONS; ++i) {
            std::strcpy(pm[i], get_card_pm(i));
            if (i < NumCards) {
                EXPECT_GT(std::strlen(pm[i]), 0u) << "position " << i << " has no meaning";
            }
        }
        const fs::path copy = harness.folder() / file.filename();
        std::strcpy(SpreadFilename, copy.c_str());
        harness.then([](platform::testing::Ui& ui) { ui.click_control(ui.active(), platform::IDOK); }, "Done...");
        ASSERT_TRUE(write_data_to_file());
        EXPECT_EQ(read_bytes(copy), read_bytes(file));
    }
    EXPECT_TRUE(sizes.count(1) && sizes.count(10) && sizes.count(15)) << "a single card, the cross and a full spread";
}

TEST(ShippedSpreads, CardsLieInsideTheAreaWithoutCoveringEachOther)
{
    for (const fs::path& file : shipped_spreads()) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(get_spread_data(file.c_str()));
        for (int i = 0; i < NumCards; ++i) {
            const platform::RECT place = card_place(i);
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= area_width && place.bottom <= area_height)
                << "position " << i << " lies outside the area";
            for (int j = i + 1; j < NumCards; ++j)
                EXPECT_EQ(overlap(place, card_place(j)), crossings.count({name, i, j}) == 1)
                    << "positions " << i << " and " << j;
        }
    }
}
