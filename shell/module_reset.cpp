// The module variables and their start values, module by module. A module
// that gains a variable adds it here, with the value it is defined with.
#include "shell/module_reset.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "cards/card_pictures.h"
#include "cards/card_reading_dialog.h"
#include "cards/one_card_draw.h"
#include "cards/shuffle.h"
#include "platform/gdi.h"
#include "runner/dialog_runner.h"
#include "settings/settings_file.h"
#include "shell/main_window.h"
#include "spreads/layout_designer.h"
#include "spreads/new_spread_dialog.h"
#include "spreads/spread_run.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

// Puts start values straight into the globals that the modules share, one helper for each group,
// with reset_module_variables running them in turn. No helper reads what another sets, so their
// order is free. Arrays go through fill, which deduces T from both arguments: the value needs the
// exact element type, so HWND{} compiles where nullptr would not.
template <class T, std::size_t N>
void fill(T (&variable)[N], const T& value)
{
    std::fill(std::begin(variable), std::end(variable), value);
}

void reset_settings()
{
    ColourRefRGB = 0;
    // The closing slash matters, as picture names are appended directly: "images/" and "1.bmp"
    // give "images/1.bmp".
    std::strcpy(CardDir, "images/");
    DefaultStartUpSpread[0] = '\0';
    ShowEditHelp = 0;
    ShowStartBanner = 1;
    ShowStarButtonCursor = 1;
    ShowZKCursor = 1;
    ShowShootingStarCursor = 1;
    ShowNumberCursor = 1;
    PlaySounds = 1;
    IniFileHandle = -1;
    IniFileReadOnly = 0;
}

void reset_spread_variables()
{
    title[0] = '\0';
    version = 0;
    NumCards = 0;
    NumHorizontal = 0;
    fill(CardRect, RECT{});
    fill(horizontal, 0);
    // Ending the string at its first character is enough; the bytes after it stay.
    for (char* meaning : pm) meaning[0] = '\0';
    SpreadFilename[0] = '\0';
}

void reset_main_window_modes()
{
    RunSpreadSelected = 0;
    NewSpreadSelected = 0;
    EditSpreadSelected = 0;
    ColourMainBackground = 1;
    edit_spread = 0;
    RunDefaultStartUpSpread = 0;
    // 0 is a real position, the first, so no choice is -1.
    CardChosen = -1;
    cursor = POINT{};
}

void reset_reading()
{
    // These zeros are not the -1 that marks an absent reading; RunSpreadSelected at 0 is what
    // keeps MainWindow1Con from drawing them.
    fill(ran_cards_used, 0);
    fill(ran_upsidedown, 0);
    button_OK = nullptr;
    fill(CardNumber, 0);
    fill(usd, 0);
    bm = BITMAP{};
    SoundCycle = 0;
    dir[0] = '\0';
    // The pictures of the last world are no longer shown anywhere.
    for (HBITMAP& picture : BitmapHandle) {
        // Deleted before the slot is cleared, since the handle is needed to free the bitmap.
        if (picture) DeleteObject(picture);
        picture = nullptr;
    }
}

void reset_spread_run() { spreadfilenames.clear(); }

void reset_designer()
{
    // Forgets the handles without destroying the windows; destroy_position_buttons does that when
    // a designer mode is left.
    fill(ButtonHandles, HWND{});
    ButtonAquired = 10;
    ButtonJumpWidth = 5;
    SpreadChanged = 0;
    CancelNewSpread = 0;
}

void reset_dialog_runner()
{
    hWnd_sim_dialog = nullptr;
    hWndSimDialog = nullptr;
    hWnd_owid = nullptr;
    hInst2 = nullptr;
    msg_sim_dialog = MSG{};
    FirstRun = 0;
    id = 0;
    CloseDialog = 0;
}

}  // namespace

// Call it between runs, not while a window is open, because it clears the window handles that
// drawing and menus use.
void reset_module_variables()
{
    reset_settings();
    reset_spread_variables();
    reset_main_window_modes();
    reset_reading();
    reset_spread_run();
    reset_designer();
    reset_dialog_runner();
}
