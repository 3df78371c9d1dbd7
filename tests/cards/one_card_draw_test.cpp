// The card of the day: the draw taken from the calendar second, its text
// upright and reversed, its picture from "images/", kept on show, or missing.
#include "cards/one_card_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "cards/card_catalogue.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "settings/settings_file.h"
#include "shell/startup.h"

using namespace platform;
using namespace test_bmp;
using platform::testing::Ui;
namespace fs = std::filesystem;

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Black = RGB(0, 0, 0);

const std::string FoolText =
    "Your card for today is the The Fool.\n\nFolly.  Thoughtlessness.  Extravagance.  Lack of discipline. "
    "Delirium.  Frenzy.  Unrestrained excess.\n\n";
const std::string ReversedNote =
    "This cards' meaning may be weakened, delayed or even reversed because the card is upside down.";

HWND one_card(Ui& ui) { return ui.find_dialog(ONE_CARD_DIALOG); }

// The null check matters: without it, a missing dialog would equal an unset hWnd_sim_dialog and
// the wait would end too early. The dialog must also be the current window, with FirstRun back at
// 0, before a test reads its pixels.
bool one_card_waiting(Ui& ui)
{
    return one_card(ui) != nullptr && hWnd_sim_dialog == one_card(ui) && FirstRun == 0;
}

// A point of the dialog's client area, on the screen.
COLORREF client_pixel(Ui& ui, int x, int y)
{
    const RECT client = ui.client_rect(one_card(ui));
    return ui.screen_pixel(client.left + x, client.top + y);
}

// A picture red in its upper half and blue in its lower half.
void write_card_face(const std::string& path)
{
    write_bmp(path, picture(8, 8, [](int, int y) { return y < 4 ? Red : Blue; }));
}

// Moves the calendar on to the next second that draws the card, upright or reversed.
void advance_to_draw(Ui& ui, int card, int reversed)
{
    // Each candidate second is tried as a seed, starting with the present one, so the clock may
    // not have to move at all. The two rolls must stay in this order, card first and turn second,
    // because swapping them would predict another draw. The loop ends only on a match, so card
    // must lie in 1..78 and reversed must be 0 or 1.
    for (std::int64_t seconds = 0;; ++seconds) {
        random_seed(static_cast<unsigned>(calendar_time() + seconds));
        const int drawn = random_next() % 78 + 1;
        const int turned = random_next() % 4 == 0 ? 1 : 0;
        if (drawn == card && turned == reversed) {
            ui.advance(seconds * 1000);
            return;
        }
    }
}

// The image directory setting names "pics/", which holds a green picture of
// every card drawn here; the mode must not use it.
class OneCardDraw : public ::testing::Test {
protected:
    OneCardDraw()
    {
        fs::create_directory("images");
        fs::create_directory("pics");
        GetIniData();
        SendToIniFile("ImageDir=", "pics/");
        TerminateIniFile();
        // Green is a colour no test expects, so a picture taken from the setting's directory shows
        // up as a failed pixel check.
        for (int card : {1, 78}) write_bmp("pics/" + std::to_string(card) + ".bmp", solid_bmp(8, 8, Green));
    }
    ~OneCardDraw() override { TerminateIniFile(); }

    // The steps given to h.when must be registered before this call, since they are what answers
    // the dialog while WinMain is running.
    int run() { return WinMain(make_instance(zarkane_resources()), nullptr, "1_card_draw", 1); }

    // Built before the constructor's body and destroyed after the destructor's, so it is there for
    // all the settings calls in both.
    ProgramWorld h;
};

}  // namespace

TEST_F(OneCardDraw, ShowsTheCardOfTheCalendarSecondUprightOrTurned)
{
    struct Case {
        int card;
        int reversed;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1, 0, FoolText},
        {1, 1, FoolText + ReversedNote},
        {78, 0, "Your card for today is the King Of Wands\n\n" + get_card_desc(78) + "\n\n"},
    };
    for (const Case& c : cases) {
        write_card_face("images/" + std::to_string(c.card) + ".bmp");
        advance_to_draw(h.ui(), c.card, c.reversed);
        std::string text;
        COLORREF upper = 0, lower = 0;
        int pointer = 0;
        // Text, pixels and pointer are collected while the dialog is open and compared after run()
        // has returned. The click on control 12 comes last because it ends the dialog.
        h.when(one_card_waiting, [&](Ui& ui) {
            text = ui.text(one_card(ui), 115);
            upper = client_pixel(ui, 48, 45);
            lower = client_pixel(ui, 48, 145);
            pointer = ui.class_pointer_id(one_card(ui));
            ui.click_control(one_card(ui), 12);
        });
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(CardNumber[0], c.card);
        EXPECT_EQ(usd[0], c.reversed);
        EXPECT_STREQ(dir, ("images/" + std::to_string(c.card) + ".bmp").c_str());
        EXPECT_EQ(text, c.text) << c.card;
        // Turning the card half a circle swaps its halves: the sample at y 45 is red when upright
        // and blue when reversed, and the one at y 145 is the opposite.
        EXPECT_EQ(upper, c.reversed ? Blue : Red) << c.card;
        EXPECT_EQ(lower, c.reversed ? Red : Blue) << c.card;
        EXPECT_EQ(pointer, 16);
    }
}

TEST_F(OneCardDraw, PictureComesBackWithinHalfASecondAfterACover)
{
    advance_to_draw(h.ui(), 1, 0);
    write_card_face("images/1.bmp");
    // The -1 stays if the second step never runs, so the lower bound below fails instead of
    // passing on an unset value.
    std::int64_t covered_at = 0, restored_after = -1;
    h.when(one_card_waiting, [&](Ui& ui) {
        const HDC dc = GetDC(one_card(ui));
        const RECT all{0, 0, 500, 500};
        const HBRUSH black = CreateSolidBrush(Black);
        // Painting straight to the window's DC invalidates nothing, so this cover does not itself
        // ask for a repaint.
        FillRect(dc, &all, black);
        DeleteObject(black);
        ReleaseDC(one_card(ui), dc);
        covered_at = ui.now_ms();
    });
    // The picture is red before the cover too, so the time measured means something only because
    // this step follows the one above.
    h.when([](Ui& ui) { return one_card_waiting(ui) && client_pixel(ui, 48, 45) == Red; },
           [&](Ui& ui) {
               restored_after = ui.now_ms() - covered_at;
               ui.key(VK_ESCAPE);
           },
           "the picture drawn again");
    run();
    EXPECT_GE(restored_after, 0);
    EXPECT_LE(restored_after, 500);
}

TEST_F(OneCardDraw, MissingOrUnreadablePictureLeavesTheTextAlone)
{
    // The empty entry stands for a missing file: the old one is removed and none is written. The
    // other entry starts with the BMP signature but has no valid headers after it.
    for (const char* bytes : {"", "BM not a picture"}) {
        fs::remove("images/1.bmp");
        if (*bytes) write_file("images/1.bmp", bytes);
        advance_to_draw(h.ui(), 1, 0);
        std::string text;
        // The two colours start out different, so the comparison at the end fails if the step
        // never runs.
        COLORREF picture = 0, face = 1;
        h.when(one_card_waiting, [&](Ui& ui) {
            text = ui.text(one_card(ui), 115);
            picture = client_pixel(ui, 48, 45);
            face = client_pixel(ui, 5, 5);
            ui.close(one_card(ui));
        });
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(text, FoolText) << bytes;
        // A sample where the picture would be equals one near the dialog's corner, which means
        // nothing was drawn there.
        EXPECT_EQ(picture, face) << bytes;
    }
}
