// The dialog templates of every window the program opens: place and size in
// dialog units, styles, caption, font, menu and controls in template order.
#include "platform/messages.h"
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

using namespace platform;

namespace {

// Control id of texts and frames that the program never addresses.
constexpr int IDC_STATIC = -1;

// The dialogs without a caption bar that pop up over the main window. The
// system menu style lets Alt+F4 close them, as it closes every other window.
constexpr DWORD BorderedPopup = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DWORD PushButton = BS_PUSHBUTTON | WS_TABSTOP;

// The card reading dialog: the position's meaning beside the card picture,
// the card's interpretation below.
DialogTemplate card_reading_dialog()
{
    return {CARD_READING_DIALOG, 48, -4, 257, 204,
            WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
            "", "Nosferatu", 12, 0,
            {
                {"STATIC", "", 114, 72, 14, 170, 58, SS_LEFT},
                {"STATIC", "", 115, 12, 111, 231, 70, SS_LEFT},
                {"BUTTON", "Meaning of Card's Position", IDC_STATIC, 66, 3, 182, 71, BS_GROUPBOX},
                {"BUTTON", "Divinatory Interpretation", IDC_STATIC, 6, 97, 243, 85, BS_GROUPBOX},
                {"BUTTON", "OK", 106, 6, 186, 243, 14, PushButton},
            }};
}

// The shuffle dialog; its OK button and progress bar are made at run time.
DialogTemplate shuffle_dialog()
{
    return {SHUFFLE_DIALOG, 86, 61, 192, 83,
            WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            "", "Nosferatu", 12, 0,
            {
                {"STATIC",
                 "Put all thoughts and desires other than your specific question out of your mind.  "
                 "Think about your question whilst the deck is spread.",
                 IDC_STATIC, 22, 20, 150, 28, SS_CENTER},
            }};
}

// The main window: shown maximised, painted by the program, no controls.
DialogTemplate main_window_dialog()
{
    return {MAIN_WINDOW_DIALOG, 6, 15, 418, 290,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                WS_MAXIMIZEBOX | DS_SETFONT,
            "Quorvale Zarkane V2.0", "MS Sans Serif", 8, 1,
            {}};
}

// The position meaning editor of the layout designer. The meaning is the
// first tab stop, so it has the focus when the editor opens and the keyboard
// writes into it at once.
DialogTemplate meaning_editor_dialog()
{
    return {MEANING_EDITOR_DIALOG, 100, 68, 197, 154, BorderedPopup, "", "MS Sans Serif", 8, 0,
            {
                {"EDIT", "", 1199, 9, 6, 129, 142, ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
                {"BUTTON", "OK", 1, 146, 6, 44, 92, PushButton},
                {"BUTTON", "Cancel", 3, 146, 102, 44, 28, BS_PUSHBUTTON | WS_TABSTOP},
                {"BUTTON", "Horizontal", 101, 146, 138, 44, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            }};
}

// The setup dialog. The image directory's edit field and its button share
// id 101; the edit field comes first, so lookups by id find it. Every field,
// box and button is a tab stop, in the template's order.
DialogTemplate setup_dialog()
{
    constexpr DWORD ReadOnlyField = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    return {SETUP_DIALOG, 98, 33, 229, 187, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            "Quorvale Zarkane V2.0 - Setup", "MS Sans Serif", 8, 0,
            {
                {"BUTTON", "OK", 1, 60, 150, 50, 20, PushButton},
                {"BUTTON", "Cancel", 2, 120, 150, 50, 20, PushButton},
                {"EDIT", "", 101, 10, 60, 70, 10, ReadOnlyField},
                {"BUTTON", "Show Edit Help", 102, 100, 110, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                {"BUTTON", "Show Start Banner", 103, 100, 120, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                {"BUTTON", "Change Default Start-Up Spread", 104, 100, 80, 120, 21, PushButton},
                {"BUTTON", "Change Image Directory", 101, 100, 50, 120, 21, PushButton},
                {"STATIC", "", IDC_STATIC, 10, 20, 70, 20, SS_BLACKFRAME},
                {"BUTTON", "Change Background Colour", 106, 100, 20, 120, 21, PushButton},
                {"EDIT", "", 105, 10, 90, 70, 10, ReadOnlyField},
            }};
}

// The spread picker; its list of spreads is made at run time.
DialogTemplate spread_picker_dialog()
{
    return {SPREAD_PICKER_DIALOG, 100, 68, 192, 154, BorderedPopup, "", "MS Sans Serif", 8, 0,
            {
                {"BUTTON", "OK", 1, 149, 7, 37, 109, PushButton},
                {"BUTTON", "Cancel", 2, 148, 121, 38, 28, PushButton},
            }};
}

// The new-spread dialog: title, file name and number of positions.
DialogTemplate new_spread_dialog()
{
    return {NEW_SPREAD_DIALOG, 130, 97, 180, 88, BorderedPopup, "", "MS Sans Serif", 8, 0,
            {
                {"EDIT", "", 101, 51, 4, 121, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
                {"EDIT", ".ZKS", 102, 86, 20, 62, 12, ES_UPPERCASE | WS_BORDER | WS_TABSTOP},
                {"EDIT", "", 103, 98, 37, 14, 12, WS_BORDER | WS_TABSTOP},
                {"STATIC", "Spread Title", IDC_STATIC, 5, 7, 42, 11, SS_LEFT},
                {"STATIC", "Name of File to Create", IDC_STATIC, 5, 23, 75, 11, SS_LEFT},
                {"STATIC", "Number of Cards in Spread", IDC_STATIC, 5, 40, 89, 10, SS_LEFT},
                {"STATIC", "(max 15)", IDC_STATIC, 116, 40, 33, 11, SS_LEFT},
                {"BUTTON", "OK", 1, 37, 61, 50, 14, PushButton},
                {"BUTTON", "Cancel", 2, 92, 61, 50, 14, PushButton},
            }};
}

// The one-card draw: the card's picture is painted left of its text.
DialogTemplate one_card_draw_dialog()
{
    return {ONE_CARD_DIALOG, 112, 67, 246, 116, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            "Quorvale Zarkane - One Card Draw", "Nosferatu", 10, 0,
            {
                {"BUTTON", "OK", 12, 5, 97, 236, 16, PushButton},
                {"STATIC", "", 115, 52, 14, 183, 73, SS_LEFT},
                {"BUTTON", "Divinatory Interpretation", IDC_STATIC, 48, 3, 191, 87, BS_GROUPBOX},
            }};
}

// The journal of readings: the kept readings, the chosen one's cards and its notes.
DialogTemplate journal_dialog()
{
    return {JOURNAL_DIALOG, 60, 40, 300, 176, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            "Quorvale Zarkane - Journal", "MS Sans Serif", 8, 0,
            {
                {"LISTBOX", "", 201, 6, 6, 140, 144, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
                {"STATIC", "Cards", IDC_STATIC, 154, 6, 40, 9, SS_LEFT},
                {"STATIC", "", 202, 160, 17, 134, 55, SS_LEFT},
                {"STATIC", "Notes", IDC_STATIC, 154, 76, 40, 9, SS_LEFT},
                {"EDIT", "", 203, 154, 86, 140, 64, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
                {"BUTTON", "Lay Out", 204, 6, 156, 66, 14, PushButton},
                {"BUTTON", "Delete", 205, 80, 156, 66, 14, PushButton},
                {"BUTTON", "Open Page", 206, 154, 156, 66, 14, PushButton},
                {"BUTTON", "Close", 2, 228, 156, 66, 14, PushButton},
            }};
}

}  // namespace

std::vector<DialogTemplate> zarkane_dialogs()
{
    return {
        card_reading_dialog(), shuffle_dialog(),       main_window_dialog(), meaning_editor_dialog(),
        setup_dialog(),        spread_picker_dialog(), new_spread_dialog(),  one_card_draw_dialog(),
        journal_dialog(),
    };
}
