// The card reading dialog: the meaning of a clicked card in its position,
// the card's picture, and one of the three reading sounds.
#include "cards/card_reading_dialog.h"

#include "cards/card_catalogue.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"

using namespace platform;

int SoundCycle = 0;
int CardChosen = -1;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(SoundCycle, CardChosen);

namespace {

constexpr int TextSize = 1000;
constexpr int PositionText = 114;
constexpr int InterpretationText = 115;
const char ReversedNote[] =
    "\n\nThis cards' meaning may be weakened, delayed or even reversed because the card is upside down.";

// The sounds play in turn, one per dialog, over the whole run.
void play_next_sound()
{
    const char* const sounds[] = {"sound1.wav", "sound2.wav", "sound3.wav"};
    sndPlaySoundA(sounds[SoundCycle], SND_ASYNC | SND_NODEFAULT);
    if (SoundCycle == 2) SoundCycle = -1;
    SoundCycle++;
}

}  // namespace

void messages_cons()
{
    const int p = CardChosen;
    if (p < 0 || p >= MAX_POSITIONS) return;
    const int c = CardNumber[p];

    // 1. What the position stands for.
    char positionText[TextSize];
    MakeString(positionText, TextSize, 1, get_card_pm(p));

    // 2. The card's name and meaning; a reversed card's note is a paragraph of its own.
    char interpretation[TextSize];
    const std::string name = get_card_title(c);
    const std::string meaning = get_card_desc(c);
    MakeString(interpretation, TextSize, usd[p] ? 4 : 3, name.c_str(), "\n\n", meaning.c_str(), ReversedNote);

    // 3. The picture, upright or turned half a circle; a sideways card too.
    if (usd[p]) {
        DrawNamedBitmap(BitmapHandle[p], 223, 119, -105, -194, name.c_str());
    } else {
        DrawNamedBitmap(BitmapHandle[p], 20, 15, 105, 194, name.c_str());
    }

    // 4.
    SetDlgItemTextA(hWnd_sim_dialog, PositionText, positionText);
    SetDlgItemTextA(hWnd_sim_dialog, InterpretationText, interpretation);

    // 5.
    if (PlaySounds) play_next_sound();
}

// OK, Enter, Esc and the close button all end the dialog.
void messagesKC(int) { id = 3; }
