// Background fills and the ten-step fades, on a restored test window.
#include "runner/screen_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/api.h"
#include "program_world.h"
#include "runner/dialog_runner.h"
#include "test_dialogs.h"

using namespace platform;
using platform::testing::Ui;
using namespace runner_test;

namespace {

// The colour on screen at a client point of the test window.
COLORREF client_pixel(Ui& ui, int x, int y)
{
    // client_rect gives screen coordinates, so the client point is added to its corner before the
    // screen is read.
    const RECT client = ui.client_rect(ui.find_dialog(OUTER_DIALOG));
    return ui.screen_pixel(client.left + x, client.top + y);
}

}  // namespace

TEST(ScreenEffects, LightGreyStandsInForMinusOneAndARestoredWindowIsFilledWhole)
{
    ProgramWorld h;
    use_test_dialogs();
    h.when([](Ui& ui) { return ui.find_dialog(OUTER_DIALOG) != nullptr; },
           [](Ui& ui) {
               const RECT client = ui.client_rect(ui.find_dialog(OUTER_DIALOG));
               // The right and bottom edges lie just outside the rectangle, so the last pixel
               // inside is one less.
               const int right = client.right - client.left - 1;
               const int bottom = client.bottom - client.top - 1;
               // The four corners together show that the fill reached the whole client area and
               // not just a part of it.
               for (const POINT p : {POINT{0, 0}, POINT{right, 0}, POINT{0, bottom}, POINT{right, bottom}}) {
                   EXPECT_EQ(client_pixel(ui, p.x, p.y), RGB(200, 200, 200)) << p.x << "," << p.y;
               }
               ui.close(ui.find_dialog(OUTER_DIALOG));
           });
    // 0xFFFFFFFF is minus one held in an unsigned COLORREF; the grey expected for it is 200, 200,
    // 200.
    DirectDialog(OUTER_DIALOG, [] { BackgroundColour(0xFFFFFFFF); }, nullptr, nullptr);
}

TEST(ScreenEffects, FadesPaintTheirTenColoursInOrder)
{
    struct Case {
        void (*fade)();
        // In the order painted, without the colour the fade starts from. The second list is the
        // first one's nine earlier colours reversed, then the full green.
        std::vector<COLORREF> colours;
    };
    const Case cases[] = {
        {FadeGreenToWhite,
         {RGB(58, 188, 26), RGB(80, 197, 50), RGB(102, 203, 77), RGB(124, 210, 102), RGB(146, 218, 128),
          RGB(167, 225, 153), RGB(189, 233, 179), RGB(211, 240, 204), RGB(233, 248, 230), RGB(255, 255, 255)}},
        {FadeWhiteToGreen,
         {RGB(233, 248, 230), RGB(211, 240, 204), RGB(189, 233, 179), RGB(167, 225, 153), RGB(146, 218, 128),
          RGB(124, 210, 102), RGB(102, 203, 77), RGB(80, 197, 50), RGB(58, 188, 26), RGB(36, 180, 0)}},
    };
    for (const Case& c : cases) {
        ProgramWorld h;
        use_test_dialogs();
        // Statics carry these to the callbacks that capture nothing. They outlive a case, so each
        // is set again before the next.
        static void (*fade)() = nullptr;
        static bool faded = false;
        static std::vector<COLORREF> seen;
        fade = c.fade;
        faded = false;
        seen.clear();
        // The last colour that is followed by a wait. The tenth has none, so it is read after the
        // fade has returned.
        const COLORREF ninth = c.colours[8];
        h.when([](Ui& ui) { return ui.find_dialog(OUTER_DIALOG) != nullptr; },
               [](Ui& ui) { ui.click_control(ui.find_dialog(OUTER_DIALOG), 10); });
        // The fade waits for a timer tick after each of its first nine colours.
        h.until([ninth](Ui& ui) {
            // The condition doubles as the recorder: it samples one pixel at each check and keeps
            // it when it differs from the last, so a colour seen twice in a row counts once.
            const COLORREF now = client_pixel(ui, 2, 2);
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            return now == ninth;
        });
        h.when([](Ui&) { return faded; },
               [](Ui& ui) {
                   seen.push_back(client_pixel(ui, 2, 2));
                   ui.close(ui.find_dialog(OUTER_DIALOG));
               });
        DirectDialog(OUTER_DIALOG, nullptr, nullptr, [](int command) {
            // Closing the window also sends a command here; without this test it would start the
            // fade again.
            if (command != 10) return;
            fade();
            faded = true;
        });
        // The dialog face may show before the fade starts.
        if (!seen.empty() && seen.front() == GetSysColor(COLOR_BTNFACE)) seen.erase(seen.begin());
        EXPECT_EQ(seen, c.colours);
    }
}
