// Leaving the main window's modes: the designer's buttons go, the background
// returns and a designed spread may be saved.
#include "cards/shuffle.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/screen_effects.h"
#include "shell/card_buttons.h"
#include "shell/main_window.h"
#include "spreads/layout_designer.h"
#include "spreads/new_spread_dialog.h"
#include "spreads/spread_file.h"

using namespace platform;

namespace {

// Each slot is emptied as its button goes, so a later stay in the designer
// with fewer positions never names a window that is gone.
void destroy_position_buttons()
{
    for (HWND& button : ButtonHandles) {
        if (button == nullptr) continue;
        DestroyWindow(button);
        button = nullptr;
    }
}

void leave_designer()
{
    FadeWhiteToGreen();
    destroy_position_buttons();
    ColourMainBackground = 1;
    MainWindow1Con();
}

// A new spread is saved to a file of its own; an edited one replaces its file.
void offer_to_save(bool new_spread)
{
    if (MessageBoxA(hWnd_sim_dialog, "Do you wish to save the new spread configuration?", "Save..",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (new_spread)
        write_new_data_to_file();
    else
        write_data_to_file();
}

}  // namespace

void CleanUpMainWin()
{
    ran_cards_used[0] = -1;
    forget_cards();
    EnableMenuItem(GetMenu(hWnd_sim_dialog), CMD_HTMLISE, MF_BYCOMMAND | MF_GRAYED);
    if (EditSpreadSelected) DestroyEditSpread();
    if (RunSpreadSelected) DestroyRunSpread();
    if (NewSpreadSelected) DestroyNewSpread();
}

void DestroyEditSpread()
{
    leave_designer();
    if (SpreadFilename[0] != '\0' && SpreadChanged) offer_to_save(false);
    SpreadChanged = 0;
    EditSpreadSelected = 0;
}

void DestroyNewSpread()
{
    leave_designer();
    // A new spread is offered for saving even unchanged, unless its dialog was cancelled.
    if (SpreadFilename[0] != '\0' && !CancelNewSpread) offer_to_save(true);
    MainWindow1Con();
    NewSpreadSelected = 0;
    SpreadChanged = 0;
}

void DestroyRunSpread()
{
    MainWindow1Con();
    RunSpreadSelected = 0;
    forget_cards();
    SpreadChanged = 0;
}

void ForceNumLockOn()
{
    if ((GetKeyState(VK_NUMLOCK) & 0x8000) != 0) return;
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_NUMLOCK] = 0x81;  // down and toggled on
    SetKeyboardState(state);
}
