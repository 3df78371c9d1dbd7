// The shuffle dialog: every way of answering it starts the draw, the draw's
// rules, and the progress bar's picture.
#include "cards/shuffle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "drawing_window.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"

using namespace platform;
using namespace cards_test;
using platform::testing::Ui;

namespace {

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

COLORREF window_pixel(int x, int y)
{
    const HDC dc = GetDC(hWnd_sim_dialog);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hWnd_sim_dialog, dc);
    return colour;
}

}  // namespace

TEST(ShuffleDialog, EveryAnswerStartsTheDrawAndTheDialogClosesItself)
{
    struct Case {
        const char* what;
        std::function<void(Ui&)> answer;
    };
    const Case cases[] = {
        {"OK", [](Ui& ui) { ui.click_control(ui.find_dialog(SHUFFLE_DIALOG), 101); }},
        {"Enter", [](Ui& ui) { ui.key(VK_RETURN); }},
        {"Escape", [](Ui& ui) { ui.key(VK_ESCAPE); }},
        {"close request", [](Ui& ui) { ui.alt_f4(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramWorld h;
        hInst2 = make_instance(zarkane_resources());
        static std::int64_t seed = 0;
        static std::string before;
        h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; },
               [&c](Ui& ui) {
                   const HWND dialog = ui.find_dialog(SHUFFLE_DIALOG);
                   before = ui.text(dialog, -1);
                   const HWND ok = ui.control(dialog, 101);
                   EXPECT_EQ(ui.class_name(ok), "button") << c.what;
                   const RECT client = ui.client_rect(dialog);
                   const RECT r = ui.window_rect(ok);
                   EXPECT_EQ(r.left - client.left, 36) << c.what;
                   EXPECT_EQ(r.top - client.top, 146) << c.what;
                   EXPECT_EQ(r.right - r.left, 362) << c.what;
                   EXPECT_EQ(r.bottom - r.top, 30) << c.what;
                   seed = calendar_time();
                   c.answer(ui);
               },
               c.what);
        ASSERT_EQ(DirectDialog(SHUFFLE_DIALOG, GetRandomCardsCon, nullptr, GetRandomCardsKC), 1) << c.what;
        EXPECT_EQ(before.rfind("Put all thoughts", 0), 0u) << c.what;

        std::set<int> cards(std::begin(ran_cards_used), std::end(ran_cards_used));
        EXPECT_EQ(cards.size(), 15u) << c.what;
        EXPECT_GE(*cards.begin(), 1) << c.what;
        EXPECT_LE(*cards.rbegin(), 72) << c.what;

        // Each position after the first waits for a new calendar second.
        EXPECT_GE(calendar_time() - seed, 14) << c.what;

        // The flags are the rolls of one seeding, all turned when position 0's was reversed.
        random_seed(static_cast<unsigned>(seed));
        int rolls[15];
        for (int& r : rolls) r = random_next() % 4 == 0 ? 1 : 0;
        EXPECT_EQ(ran_upsidedown[0], 0) << c.what;
        for (int p = 0; p < 15; ++p) EXPECT_EQ(ran_upsidedown[p], rolls[0] ? 1 - rolls[p] : rolls[p]) << c.what << p;
    }
}

TEST(ShuffleDialog, ProgressBarGrowsStepByStepUnderWhiteStarsAndTheName)
{
    ProgramWorld h;
    make_current_window(432, 200);
    struct Case {
        int step;
        int row;
        int last_blue;  // the columns 35..last_blue are blue
    };
    // Rows clear of the stars' outlines and of the name.
    for (const Case c : {Case{1, 152, 58}, Case{7, 169, 214}, Case{14, 160, 396}}) {
        ProgressBarTarot(34, 150, 364.0f, 20, 14, c.step);
        EXPECT_EQ(window_pixel(35, c.row), Blue) << c.step;
        EXPECT_EQ(window_pixel(c.last_blue, c.row), Blue) << c.step;
        EXPECT_EQ(window_pixel(c.last_blue + 1, c.row), c.step == 14 ? Black : White) << c.step;
        EXPECT_EQ(window_pixel(34, c.row), Black) << c.step;
        EXPECT_EQ(window_pixel(100, 150), Black) << c.step;
        EXPECT_EQ(window_pixel(100, 170), Black) << c.step;
    }
    // The first star's centre is filled white over the blue, by the winding rule.
    EXPECT_EQ(window_pixel(49, 163), White);
    // The name shows white on the blue somewhere on its line.
    int white_on_bar = 0;
    for (int x = 140; x < 260; ++x) white_on_bar += window_pixel(x, 160) == White;
    EXPECT_GT(white_on_bar, 0);
}
