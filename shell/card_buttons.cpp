// The laid-out cards as push buttons for a screen reader.
#include "shell/card_buttons.h"

#include <string>

#include "cards/card_catalogue.h"
#include "cards/card_pictures.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "shell/card_focus.h"
#include "spreads/spread_file.h"

using namespace platform;

namespace {

// The card's name as a screen reader speaks it: "The Star, reversed".
std::string card_button_name(int position)
{
    std::string name = get_card_title(CardNumber[position]);
    // The catalogue's names end in a full stop; a name read with more after it does not.
    if (!name.empty() && name.back() == '.') name.pop_back();
    // A sideways card is drawn across its box and never turned, yet may be
    // read reversed: both are said.
    if (horizontal[position] && usd[position]) return name + ", lying sideways and reversed";
    if (horizontal[position]) return name + ", lying sideways";
    if (usd[position]) return name + ", reversed";
    return name;
}

}  // namespace

void describe_cards()
{
    const int positions = position_count();
    for (int i = 0; i < positions; ++i) {
        const std::string name = card_button_name(i);
        const std::string description = "Position " + std::to_string(i + 1) + " of " + std::to_string(positions) +
                                        ": " + get_card_pm(i);
        const int width = horizontal[i] ? StretchCardLength : StretchCardWidth;
        const int height = horizontal[i] ? StretchCardWidth : StretchCardLength;
        const RECT& r = CardRect[i];
        DrawnButton button;
        button.rect = RECT{r.left, r.top, r.left + width, r.top + height};
        button.name = name.c_str();
        button.description = description.c_str();
        button.focused = i == CardFocus;
        button.message = CARD_PRESSED;
        button.wParam = static_cast<WPARAM>(i);
        describe_drawn_button(hWnd_sim_dialog, button);
    }
}

void forget_cards() { forget_drawn_buttons(hWnd_sim_dialog); }
