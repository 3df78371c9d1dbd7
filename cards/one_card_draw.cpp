// The one-card draw: a single card for the day in a window of its own.
#include "cards/one_card_draw.h"

#include "cards/card_catalogue.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/screen_effects.h"
#include "runner/text_helpers.h"

using namespace platform;

char dir[100] = "";
// Put back to these values each time the program's world starts anew.
const StartValues start_values(dir);

namespace {

constexpr int WindowIcon = 2;
constexpr int EmblemPointer = 16;
constexpr int CardText = 115;
constexpr UINT PictureRepaintMs = 500;
constexpr int TextSize = 1000;

// Held from the window's opening until it has closed; NULL when the picture
// could not be read, and the window then shows its text alone.
HBITMAP CardPicture = nullptr;
// Put back to these values each time the program's world starts anew.
const StartValues picture_start(CardPicture);

// Upright in the box from (13, 30); reversed, turned half a circle and
// reaching left and up from (83, 160).
void draw_card_picture()
{
    const std::string name = get_card_title(CardNumber[0]);
    if (usd[0] == 1)
        DrawNamedBitmap(CardPicture, 160, 83, -StretchCardWidth, -StretchCardLength, name.c_str());
    else
        DrawNamedBitmap(CardPicture, 30, 13, StretchCardWidth, StretchCardLength, name.c_str());
}

}  // namespace

void one_card_draw_cons()
{
    // 1. The window's icon and the emblem pointer.
    SetIcon(WindowIcon);
    SetCursor(EmblemPointer);

    // 2. and 3. One draw per calendar second: any card of the deck, reversed one time in four.
    random_seed(static_cast<unsigned>(calendar_time()));
    CardNumber[0] = random_next() % 78 + 1;
    usd[0] = random_next() % 4 == 0 ? 1 : 0;

    // 4. and 5. This mode reads its picture from "images/", whatever the image directory.
    MakeString(dir, sizeof dir, 3, "images/", int_to_char(CardNumber[0]), ".bmp");
    CardPicture = LoadBitmapFile(dir);
    draw_card_picture();

    // 6. The card's name and meaning; an upright card's text ends with an empty line.
    const std::string name = get_card_title(CardNumber[0]);
    const std::string meaning = get_card_desc(CardNumber[0]);
    char text[TextSize];
    MakeString(text, TextSize, 6, "Your card for today is the ", name.c_str(), "\n\n", meaning.c_str(), "\n\n",
               usd[0] == 1 ? "This cards' meaning may be weakened, delayed or even reversed because the card is "
                             "upside down."
                           : "");
    SetDlgItemTextA(hWnd_sim_dialog, CardText, text);

    // 7. The picture is drawn again twice a second.
    SetTimer(hWnd_sim_dialog, REPAINT_TIMER, PictureRepaintMs, nullptr);
}

void one_card_draw_MM()
{
    if (CheckMessage(WM_PAINT) || CheckMessage(WM_TIMER)) draw_card_picture();
}

void one_card_draw_release()
{
    if (CardPicture != nullptr) DeleteObject(CardPicture);
    CardPicture = nullptr;
}
