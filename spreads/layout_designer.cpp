// The layout designer's building: the help box, the positions and meanings of
// a new or an edited spread, the caption and the position buttons.
#include "spreads/layout_designer.h"

#include <cstdint>

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/settings_file.h"
#include "spreads/spread_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

HWND ButtonHandles[15] = {};
int ButtonAquired = 10;
int ButtonJumpWidth = 5;
int SpreadChanged = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(ButtonHandles, ButtonAquired, ButtonJumpWidth, SpreadChanged);

namespace {

constexpr int FirstButtonId = 10;

const char HelpLead[] =
    "The position of the cards are represented by large buttons.  To edit a buttons' position just click on the "
    "button and use the direction keys on the number pad to move the button to the desired position.  To change the "
    "distance moved by the button use the + and - keys on the number pad.  To see what the jump size is at any time "
    "press the * key.  To edit the cards' position meaning press the central 5 key on the number pad.  To make a "
    "permanent record of the reading chose 'HTMLise' from the 'Spread' menu.  A file called 'Tarot.htm' will be "
    "created showing the reading for the spread chosen.  The data will be recorded to a file called ";
const char HelpAfterName[] = " when you Exit.";
const char HelpRun[] =
    "\n\nWhen you want to run your spread click 'Run' on the 'Spread' menu and look for the spread named '";
const char HelpEnd[] = "' from the list, highlight it and click 'OK'.";

// The help box; its buffer holds every part whole, whatever the name and title.
void show_edit_help()
{
    char text[sizeof HelpLead + sizeof SpreadFilename + sizeof HelpAfterName + sizeof HelpRun + sizeof title +
              sizeof HelpEnd];
    MakeString(text, sizeof text, 6, HelpLead, SpreadFilename, HelpAfterName, HelpRun, title, HelpEnd);
    MessageBoxA(hWnd_sim_dialog, text, "Important information about creating your spread...", MB_OK);
}

void set_caption(const char* caption)
{
    SendMessageA(hWnd_sim_dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
}

// A diagonal cascade down and to the right; the last NumHorizontal positions
// and every unused slot start sideways.
void lay_out_new_spread()
{
    const int count = position_count();
    for (int i = 0; i < count; i++) {
        CardRect[i].left = 200 + 20 * i;
        CardRect[i].top = 10 + 20 * i;
    }
    for (int i = 0; i < MAX_POSITIONS; i++) horizontal[i] = i < NumCards - NumHorizontal ? 0 : 1;
}

void create_position_button(int i)
{
    char caption[20];
    MakeString(caption, sizeof caption, 2, "card ", int_to_char(i + 1));
    // Each button a group of its own, so the arrow keys move its position
    // instead of passing the focus to the next button.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP;
    int width = StretchCardWidth;
    int height = StretchCardLength;
    if (horizontal[i] == 1) {
        style |= WS_BORDER;
        width = StretchCardLength;
        height = StretchCardWidth;
    }
    ButtonHandles[i] = CreateWindowExA(0, "Button", caption, style, CardRect[i].left, CardRect[i].top, width, height,
                                       hWnd_sim_dialog, reinterpret_cast<HMENU>(std::intptr_t{FirstButtonId + i}),
                                       hInst2, nullptr);
    describe_control(ButtonHandles[i], pm[i]);
}

}  // namespace

void new_spread_edit_cons()
{
    // 1. The help box.
    if (ShowEditHelp) show_edit_help();

    // 2. and 3. Meanings from the file for an edited spread, a cascade for a new one.
    if (edit_spread) {
        for (int i = 0; i < MAX_POSITIONS; i++) MakeString(pm[i], sizeof pm[i], 1, get_card_pm(i));
    } else {
        lay_out_new_spread();
    }

    // 4. The caption names the spread.
    char caption[200];
    MakeString(caption, sizeof caption, 4, "Quorvale Zarkane V", ZARKANE_VERSION, " - ", title);
    set_caption(caption);

    // 5. The buttons, the last position first: each new child goes below its
    // siblings, so position 1 ends underneath them all.
    for (int i = position_count() - 1; i >= 0; i--) create_position_button(i);

    // The position the keys move, kept from the last stay in the designer,
    // shows the focus when it is one of this spread's.
    if (ButtonAquired >= 0 && ButtonAquired < position_count()) SetFocus(ButtonHandles[ButtonAquired]);
}
