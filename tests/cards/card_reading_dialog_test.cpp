// The card reading dialog: its two texts, the card's picture upright or
// turned, the reading sounds in turn, and every way of closing it.
#include "cards/card_reading_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "program_world.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "spreads/spread_variables.h"

using namespace platform;
using platform::testing::Ui;

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255), White = RGB(255, 255, 255);
const char Note[] = "\n\nThis cards' meaning may be weakened, delayed or even reversed because the card is upside down.";

// A 2 x 2 picture: red and green on top, blue and white below, so that a
// turned picture shows its corners swapped.
void write_quarters_picture(const char* path)
{
    test_bmp::write_bmp(path, test_bmp::picture(2, 2, [](int x, int y) {
                            const COLORREF quarters[2][2] = {{Red, Green}, {Blue, White}};
                            return quarters[y][x];
                        }));
}

// The quarter colour a screen pixel shows (a stretched picture blends its
// colours a little, so the nearest one counts), or None off the picture.
constexpr COLORREF None = RGB(0, 0, 0);
COLORREF nearest_quarter(COLORREF pixel)
{
    COLORREF best = 0;
    int best_distance = 1 << 30;
    for (COLORREF quarter : {Red, Green, Blue, White}) {
        const int dr = GetRValue(pixel) - GetRValue(quarter), dg = GetGValue(pixel) - GetGValue(quarter),
                  db = GetBValue(pixel) - GetBValue(quarter);
        if (dr * dr + dg * dg + db * db < best_distance) {
            best = quarter;
            best_distance = dr * dr + dg * dg + db * db;
        }
    }
    return best_distance < 40 * 40 ? best : None;
}

struct Seen {
    std::string position;
    std::string interpretation;
    // The quarters of the picture's box, top left, top right, bottom left,
    // bottom right, then the upright box's top left corner and the turned
    // box's bottom right one.
    std::vector<COLORREF> corners;
};

// The dialog for position 1 of a two-position spread, read as it waits for
// the user, then closed by the given action.
class CardReadingDialog : public ::testing::Test {
protected:
    CardReadingDialog()
    {
        hInst2 = make_instance(zarkane_resources());
        std::ofstream("READING.ZKS", std::ios::binary)
            << "title=Two\r\ncardmeaning0=Where you stand*\r\ncardmeaning1=What lies ahead\r\nof you*\r\nNumCards=2\r\n";
        MakeString(SpreadFilename, sizeof SpreadFilename, 1, "READING.ZKS");
        NumCards = 2;
        write_quarters_picture("quarters.bmp");
        PlaySounds = 1;
        SoundCycle = 0;
    }

    Seen open(int card, int reversed, int sideways, std::function<void(Ui&, HWND)> close)
    {
        static Seen seen;
        seen = {};
        CardNumber[1] = card;
        usd[1] = reversed;
        horizontal[1] = sideways;
        BitmapHandle[1] = LoadBitmapFile("quarters.bmp");
        CardChosen = 1;
        h.when([](Ui& ui) { return ui.find_dialog(CARD_READING_DIALOG) != nullptr; },
               [close](Ui& ui) {
                   const HWND dialog = ui.find_dialog(CARD_READING_DIALOG);
                   seen.position = ui.text(dialog, 114);
                   seen.interpretation = ui.text(dialog, 115);
                   const RECT client = ui.client_rect(dialog);
                   // The centres of the picture's four quarters; an upright picture fills
                   // (15, 20) to (120, 214), a turned one (14, 29) to (119, 223).
                   for (const POINT p : {POINT{41, 70}, POINT{93, 70}, POINT{41, 170}, POINT{93, 170}, POINT{16, 21},
                                         POINT{117, 221}})
                       seen.corners.push_back(nearest_quarter(ui.screen_pixel(client.left + p.x, client.top + p.y)));
                   close(ui, dialog);
               },
               "the card reading dialog");
        EXPECT_EQ(DirectDialog(CARD_READING_DIALOG, messages_cons, nullptr, messagesKC), 1);
        DeleteObject(BitmapHandle[1]);
        BitmapHandle[1] = nullptr;
        return seen;
    }

    static void ok(Ui& ui, HWND dialog) { ui.click_control(dialog, 106); }

    ProgramWorld h;
};

std::vector<std::string> sounds_played(ProgramWorld& h)
{
    std::vector<std::string> names;
    for (const std::string& path : h.display().sound_log())
        names.push_back(std::filesystem::path(path).filename().string());
    return names;
}

}  // namespace

TEST_F(CardReadingDialog, ShowsThePositionTheCardAndItsPictureTheWayItLies)
{
    const std::vector<COLORREF> upright = {Red, Green, Blue, White, Red, None},
                                turned = {White, Blue, Green, Red, None, Red};
    struct Case {
        int card, reversed, sideways;
        std::string interpretation;
        std::vector<COLORREF> corners;
    };
    const Case cases[] = {
        {1, 0, 0,
         "The Fool.\n\nFolly.  Thoughtlessness.  Extravagance.  Lack of discipline. Delirium.  Frenzy.  Unrestrained excess.",
         upright},
        {23, 1, 0, std::string("Ace Of Cups\n\nHouse of the false heart, mutation, instability, revolution") + Note,
         turned},
        // A sideways card lies squeezed on the main window, but here it is turned like any other.
        {23, 1, 1, std::string("Ace Of Cups\n\nHouse of the false heart, mutation, instability, revolution") + Note,
         turned},
    };
    for (const Case& c : cases) {
        const Seen seen = open(c.card, c.reversed, c.sideways, ok);
        EXPECT_EQ(seen.position, "What lies ahead\nof you") << c.card;
        EXPECT_EQ(seen.interpretation, c.interpretation) << c.card;
        EXPECT_EQ(seen.corners, c.corners) << c.card << " reversed " << c.reversed << " sideways " << c.sideways;
    }
}

TEST_F(CardReadingDialog, PlaysTheThreeSoundsInTurnOnlyWhileSoundsAreOn)
{
    for (int i = 0; i < 4; ++i) open(5, 0, 0, ok);
    EXPECT_EQ(sounds_played(h), (std::vector<std::string>{"sound1.wav", "sound2.wav", "sound3.wav", "sound1.wav"}));
    EXPECT_EQ(SoundCycle, 1);

    PlaySounds = 0;
    open(5, 0, 0, ok);
    EXPECT_EQ(sounds_played(h).size(), 4u);
    EXPECT_EQ(SoundCycle, 1);
}

TEST_F(CardReadingDialog, EscapeEnterAndTheCloseRequestActLikeOk)
{
    const std::function<void(Ui&, HWND)> closers[] = {
        [](Ui& ui, HWND) { ui.key(VK_RETURN); },
        [](Ui& ui, HWND) { ui.key(VK_ESCAPE); },
        [](Ui&, HWND dialog) { PostMessageA(dialog, WM_CLOSE, 0, 0); },
    };
    for (const auto& close : closers) {
        open(5, 0, 0, close);
        EXPECT_EQ(h.ui().find_dialog(CARD_READING_DIALOG), nullptr);
    }
}
