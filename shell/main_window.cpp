// The main window: repaints its background and the reading, follows the mouse
// over the cards and runs the menu commands.
#include "shell/main_window.h"

#include "cards/card_pictures.h"
#include "cards/card_reading_dialog.h"
#include "cards/html_report.h"
#include "cards/shuffle.h"
#include "platform/api.h"
#include "runner/desktop_pages.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "runner/screen_effects.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/settings_file.h"
#include "shell/card_buttons.h"
#include "shell/card_focus.h"
#include "shell/designer_entry.h"
#include "shell/journal_lay_out.h"
#include "shell/spread_run.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_file.h"

using namespace platform;

// Drives the main window through its callbacks and a set of shared mode flags. MainWindow1KC turns
// a menu command into a mode: it leaves the old one with CleanUpMainWin, raises the new flag and
// starts the run or the designer. MainWindow1MM then passes messages to the cards or the designer,
// whichever flag is raised, and repaints through MainWindow1Con. A reading is redrawn while its
// flag is 1 and ran_cards_used[0] is not -1; CleanUpMainWin writes that -1, so leaving a mode
// comes before entering one.
int RunSpreadSelected = 0;
int NewSpreadSelected = 0;
int EditSpreadSelected = 0;
int ColourMainBackground = 1;
POINT cursor;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(RunSpreadSelected, NewSpreadSelected, EditSpreadSelected, ColourMainBackground, cursor);

namespace {

constexpr int TextSize = 1000;
// Positions use pointer numbers from 1 up, so the 15 of a full spread end just below this one.
constexpr int EmblemPointer = 16;
constexpr int ShootingStarPointer = 18;
constexpr int WindowIcon = 2;

void store_cursor()
{
    // The low word is x and the high word y: 0x0028000A gives x 10, y 40.
    cursor.x = LOWORD(GetlParam());
    cursor.y = HIWORD(GetlParam());
}

// Right and bottom edges lie outside the position.
bool position_contains(int position, POINT point)
{
    // With left 10 and right 90, x from 10 to 89 counts; a rectangle whose left equals its right
    // contains no point.
    const RECT& r = CardRect[position];
    return r.left <= point.x && point.x < r.right && r.top <= point.y && point.y < r.bottom;
}

void auto_load_start_up_spread()
{
    char text[TextSize];
    MakeString(text, TextSize, 2, "Auto-loading ", get_spread_name(DefaultStartUpSpread));
    MessageBoxA(hWnd_sim_dialog, text, "Auto-load activated!", MB_OK);
    // LoadSpread copies its path from SpreadFilename, and the flag below makes it skip the picker.
    // It clears the flag at once, so the next Run asks again.
    MakeString(SpreadFilename, sizeof SpreadFilename, 1, DefaultStartUpSpread);
    id = CMD_RUN;  // run as soon as the construct callback returns
    RunDefaultStartUpSpread = 1;
    PlaySounds = 0;
}

void show_about()
{
    char text[TextSize];
    MakeString(text, TextSize, 3, "           Quorvale Zarkane V", ZARKANE_VERSION,
               "\n\nSee ReadMe.htm for detailed help infomation.");
    MessageBoxA(hWnd_sim_dialog, text, "About..", MB_OK);
}

// Spread > Open Report is there once the report exists.
void enable_open_report()
{
    EnableMenuItem(GetMenu(hWnd_sim_dialog), CMD_OPEN_REPORT,
                   MF_BYCOMMAND | (file_exists(REPORT_FILE) ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void MainWindow1Con()
{
    if (FirstRun) {
        // This timer makes MainWindow1MM call this function again every two seconds, even without
        // a paint message.
        SetTimer(hWnd_sim_dialog, REPAINT_TIMER, 2000, nullptr);
        ShowWindow(hWnd_sim_dialog, SW_SHOWMAXIMIZED);
        char caption[TextSize];
        MakeString(caption, TextSize, 2, "Quorvale Zarkane V", ZARKANE_VERSION);
        SendMessageA(hWnd_sim_dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
    }
    // The designer modes set the flag to 0, so their repaints do not paint this colour over the
    // white.
    if (ColourMainBackground == 1) BackgroundColour(ColourRefRGB);
    if (FirstRun) {
        if (ShowStartBanner) BackgroundColour(ColourRefRGB);
        Pause(1, 0);
        BackgroundColour(ColourRefRGB);
        if (DefaultStartUpSpread[0] != '\0') auto_load_start_up_spread();
        if (ShowZKCursor) ::SetCursor(EmblemPointer);
        SetIcon(WindowIcon);
        enable_open_report();
    }
    // The -1 keeps the previous cards off the window while a new run is still at its picker. The
    // focus frame is drawn straight on the window, so it has to follow the pictures after each
    // fill.
    if (RunSpreadSelected == 1 && ran_cards_used[0] != -1) {
        RefreshBitBlt();
        draw_card_focus();
        describe_cards();
    }
}

void MainWindow1MM()
{
    if (CheckMessage(WM_PAINT) || (CheckMessage(WM_TIMER) && GetwParam() == REPAINT_TIMER)) MainWindow1Con();

    if (RunSpreadSelected == 1) {
        const int positions = position_count();
        if (CheckMessage(WM_MOUSEMOVE)) {
            store_cursor();
            int hit = -1;
            for (int i = 0; i < positions; ++i) {
                // No break here: the last hit wins, so where positions 3 and 7 overlap the pointer
                // shows 7. The click below searches downwards and stops at its first hit, which
                // picks the same card.
                if (position_contains(i, cursor)) hit = i;
            }
            if (hit != -1 && ShowNumberCursor) {
                ::SetCursor(hit + 1);
            } else if (ShowZKCursor) {
                ::SetCursor(EmblemPointer);
            }
        } else if (CheckMessage(WM_LBUTTONDOWN)) {
            store_cursor();
            for (int i = positions - 1; i >= 0; --i) {
                if (position_contains(i, cursor)) {
                    focus_card(i);
                    CardSelected(i);
                    break;
                }
            }
        } else if (CheckMessage(WM_KEYDOWN) && ran_cards_used[0] != -1) {
            card_focus_key(GetwParam());
        } else if (CheckMessage(CARD_PRESSED) && ran_cards_used[0] != -1 && GetwParam() < positions) {
            // A screen reader pressed a card: as Enter on it.
            focus_card(GetwParam());
            // Enter opens whatever CardFocus names, so the focus has to be moved first.
            card_focus_key(VK_RETURN);
        }
    }

    if (NewSpreadSelected == 1 || EditSpreadSelected == 1) {
        if (CheckMessage(SIM_DIALOG_COMMAND)) {
            new_spread_edit_select(GetwParam());
        } else if (CheckMessage(WM_KEYDOWN)) {
            new_spread_edit_key(GetwParam());
        } else if (CheckMessage(WM_LBUTTONDOWN) || CheckMessage(WM_MOUSEMOVE) || CheckMessage(WM_LBUTTONUP)) {
            new_spread_edit_mouse(msg_sim_dialog);
        }
    }

    // Leave the mode before the runner closes the window, so a designer can
    // still offer to save.
    if (id == CMD_EXIT) CleanUpMainWin();
}

void MainWindow1KC(int command)
{
    switch (command) {
    case CMD_RUN:
        // Must run before the lines below: it greys the HTMLise command and ends any mode whose
        // flag is set, this one included.
        CleanUpMainWin();
        EnableMenuItem(GetMenu(hWnd_sim_dialog), CMD_HTMLISE, MF_BYCOMMAND | MF_ENABLED);
        RunSpreadSelected = 1;
        LoadSpread();
        break;
    case CMD_NEW:
        ForceNumLockOn();
        CleanUpMainWin();
        NewSpreadSelected = 1;
        // Set before NewSpread, whose repaints would otherwise fill the window with the background
        // colour again.
        ColourMainBackground = 0;
        edit_spread = 0;
        FadeGreenToWhite();
        NewSpread();
        break;
    case CMD_EDIT:
        ForceNumLockOn();
        CleanUpMainWin();
        EditSpreadSelected = 1;
        ColourMainBackground = 0;
        edit_spread = 1;
        FadeGreenToWhite();
        EditSpread();
        break;
    case CMD_ABOUT:
        show_about();
        break;
    case CMD_CONTENTS:
        show_page(hWnd_sim_dialog, HelpPage);
        break;
    case CMD_HTMLISE:
        html_module(ran_cards_used, ran_upsidedown);
        // The report may have just been created, so its menu command is checked again.
        enable_open_report();
        break;
    case CMD_OPEN_REPORT:
        show_page(hWnd_sim_dialog, REPORT_FILE);
        break;
    case CMD_JOURNAL:
        open_journal();
        break;
    default:
        break;
    }
}

void CardSelected(int position)
{
    // The dialog's callbacks are given no position, so it is stored before they run.
    CardChosen = position;
    if (ShowShootingStarCursor) ::SetCursor(ShootingStarPointer);
    DirectDialog(2, messages_cons, nullptr, messagesKC);
    // MainWindow1MM tests id for CMD_EXIT after a card closes; a command left over from the dialog
    // must not end the reading.
    id = 0;
}
