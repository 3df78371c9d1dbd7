// The setup dialog: background colour, start-up spread and help options.
#include "settings/setup_dialog.h"

#include <cstdio>
#include <cstring>

#include "platform/api.h"
#include "runner/addresses.h"
#include "runner/dialog_runner.h"
#include "runner/screen_effects.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"

using namespace platform;

namespace {

constexpr int CMD_OK = 1;
constexpr int CMD_CANCEL = 2;
constexpr int CMD_IMAGE_DIR = 101;  // the "Change Image Directory" button
constexpr int CMD_SPREAD = 104;
constexpr int CMD_COLOUR = 106;

// Two controls share id 101; reaching it by id always finds the edit field.
constexpr int FIELD_IMAGE_DIR = 101;
constexpr int BOX_EDIT_HELP = 102;
constexpr int BOX_START_BANNER = 103;
constexpr int FIELD_SPREAD = 105;

constexpr UINT SWATCH_PERIOD_MS = 5000;
constexpr int TextSize = 1000;
// Room for any path the file chooser gives, however deep the working folder.
constexpr unsigned ChosenPathSize = 4096;

// The check state of a box as the settings file stores it.
const char* check_state(int box) { return int_to_char(IsDlgButtonChecked(hWnd_sim_dialog, box) == BST_CHECKED ? 1 : 0); }

// The five values of OK, written in their order as one change of the file:
// false when the file could not take them, which leaves it as it was.
bool write_settings()
{
    char edit_help[12];
    char start_banner[12];
    char colour[12];
    MakeString(edit_help, sizeof edit_help, 1, check_state(BOX_EDIT_HELP));
    MakeString(start_banner, sizeof start_banner, 1, check_state(BOX_START_BANNER));
    GetDlgItemTextA(hWnd_sim_dialog, FIELD_IMAGE_DIR, CardDir, sizeof CardDir);
    GetDlgItemTextA(hWnd_sim_dialog, FIELD_SPREAD, DefaultStartUpSpread, sizeof DefaultStartUpSpread);
    MakeString(colour, sizeof colour, 1, int_to_char(static_cast<int>(ColourRefRGB)));
    const char* const labels[] = {"ShowEditHelp=", "ShowStartBanner=", "ImageDir=", "DefaultStartUpSpread=",
                                  "ColourRefRGB="};
    const char* const values[] = {edit_help, start_banner, CardDir, DefaultStartUpSpread, colour};
    return SendAllToIniFile(5, labels, values) != 0;
}

// The chooser starts from the colour the swatch shows; its custom colours
// start white and live only as long as this call.
void choose_colour()
{
    COLORREF custom[16];
    for (COLORREF& colour : custom) colour = RGB(255, 255, 255);
    CHOOSECOLORA choose;
    choose.hwndOwner = hWnd_sim_dialog;
    choose.rgbResult = ScreenColour(ColourRefRGB);
    choose.lpCustColors = custom;
    choose.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (ChooseColorA(&choose)) ColourRefRGB = choose.rgbResult;
}

// "Change Image Directory": a folder holding the first card's picture goes
// into the field, ending in a separator as picture names are made by adding
// the card number; OK writes it with the other settings.
void choose_image_folder()
{
    char folder[ChosenPathSize];
    GetDlgItemTextA(hWnd_sim_dialog, FIELD_IMAGE_DIR, folder, sizeof folder);
    if (!choose_folder(hWnd_sim_dialog, "Choose the folder of your card pictures", folder, sizeof folder)) return;
    const std::size_t length = std::strlen(folder);
    if (length > 0 && folder[length - 1] != '/' && folder[length - 1] != '\\' && length + 1 < sizeof folder) {
        folder[length] = std::strchr(folder, '/') ? '/' : '\\';
        folder[length + 1] = '\0';
    }
    char first_picture[ChosenPathSize + 8];
    MakeString(first_picture, sizeof first_picture, 2, folder, "1.bmp");
    char text[TextSize];
    if (!file_exists(first_picture)) {
        MakeString(text, TextSize, 3, "The folder ", folder,
                   " holds no 1.bmp, the picture of the first card.  Choose the folder of your card pictures.");
        MessageBoxA(hWnd_sim_dialog, text, "Error", MB_OK | MB_ICONWARNING);
        return;
    }
    if (std::strlen(folder) >= sizeof CardDir) {
        MakeString(text, TextSize, 3, "The path of the folder ", folder,
                   " is longer than the 254 characters the setting can hold.");
        MessageBoxA(hWnd_sim_dialog, text, "Error", MB_OK | MB_ICONWARNING);
        return;
    }
    SetDlgItemTextA(hWnd_sim_dialog, FIELD_IMAGE_DIR, folder);
}

// The chosen spread's path becomes the start-up spread. A path too long for
// the setting is kept by its part below the working folder, where the program
// starts, when that fits; otherwise the user is told and nothing changes.
void keep_start_up_spread(const char* chosen)
{
    const char* kept = chosen;
    char folder[ChosenPathSize];
    if (std::strlen(chosen) >= sizeof DefaultStartUpSpread && get_working_folder(folder, sizeof folder)) {
        const std::size_t folder_length = std::strlen(folder);
        if (std::strncmp(chosen, folder, folder_length) == 0 &&
            (chosen[folder_length] == '/' || chosen[folder_length] == '\\'))
            kept = chosen + folder_length + 1;
    }
    if (std::strlen(kept) < sizeof DefaultStartUpSpread) {
        MakeString(DefaultStartUpSpread, sizeof DefaultStartUpSpread, 1, kept);
        return;
    }
    const char* name = kept;
    for (const char* c = kept; *c != '\0'; ++c) {
        if (*c == '/' || *c == '\\') name = c + 1;
    }
    char text[TextSize];
    MakeString(text, TextSize, 3, "The spread '", name,
               "' cannot be the start-up spread: its path is longer than the 254 characters the setting can hold.");
    MessageBoxA(hWnd_sim_dialog, text, "Error", MB_OK | MB_ICONWARNING);
}

}  // namespace

void ZarkaneSetup() { DirectDialog(7, ZKSetupCon, ZKSetupMM, ZKSetupKC); }

void ZKSetupCon()
{
    // 1. The colour swatch, at every call.
    ColourRect(ColourRefRGB, Rect(35, 20, 139, 64));

    if (FirstRun) {
        // 2.1 The image directory and the start-up spread.
        SetDlgItemTextA(hWnd_sim_dialog, FIELD_IMAGE_DIR, CardDir);
        SetDlgItemTextA(hWnd_sim_dialog, FIELD_SPREAD, DefaultStartUpSpread);
        // 2.2 A box is checked only for a flag that is on.
        if (ShowEditHelp) CheckDlgButton(hWnd_sim_dialog, BOX_EDIT_HELP, BST_CHECKED);
        if (ShowStartBanner) CheckDlgButton(hWnd_sim_dialog, BOX_START_BANNER, BST_CHECKED);
        // 2.3 The swatch is painted again at least every five seconds.
        SetTimer(hWnd_sim_dialog, REPAINT_TIMER, SWATCH_PERIOD_MS, nullptr);
    }
}

void ZKSetupMM()
{
    if (CheckMessage(WM_PAINT) || (CheckMessage(WM_TIMER) && GetwParam() == REPAINT_TIMER)) ZKSetupCon();
}

void ZKSetupKC(int command)
{
    switch (command) {
    case CMD_CANCEL:
        id = 3;
        break;
    case CMD_OK:
        // A failed write is reported and the dialog stays open; it never closes as if saved.
        if (write_settings())
            id = 3;
        else
            MessageBoxA(hWnd_sim_dialog, "Error writing file", INI_FILE_NAME, MB_OK | MB_ICONWARNING);
        break;
    case CMD_COLOUR:
        choose_colour();
        break;
    case CMD_IMAGE_DIR:
        choose_image_folder();
        break;
    case CMD_SPREAD:
        GetZKSFile();
        SetDlgItemTextA(hWnd_sim_dialog, FIELD_SPREAD, DefaultStartUpSpread);
        break;
    default:
        break;
    }
}

void GetZKSFile()
{
    // The dialog works on a copy, so the start-up spread changes only when a
    // file was really chosen.
    char chosen[ChosenPathSize];
    MakeString(chosen, sizeof chosen, 1, DefaultStartUpSpread);

    OPENFILENAMEA open;
    open.hwndOwner = hWnd_sim_dialog;
    open.lpstrFilter = "Zarkane Spread Files (*.ZKS)\0*.ZKS\0";
    open.nFilterIndex = 1;
    open.lpstrFile = chosen;
    open.nMaxFile = sizeof chosen;
    open.lpstrTitle = "Choose the spread you wish to auto-start";
    open.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
    open.lpstrDefExt = "*";

    if (GetOpenFileNameA(&open)) {
        keep_start_up_spread(chosen);
    } else {
        // A cancel leaves the code at 0 and shows nothing.
        const DWORD error = CommDlgExtendedError();
        if (error != 0) {
            char code[24];
            std::snprintf(code, sizeof code, "%ld", static_cast<long>(error));
            char text[TextSize];
            MakeString(text, TextSize, 4, "An error occured during execution.  Please e-mail Quorvale Software at ",
                       SupportEmail, " and quote the number #", code);
            MessageBoxA(hWnd_sim_dialog, text, "WARNING", MB_OK | MB_ICONERROR);
        }
    }

    // The controls and the swatch are painted anew after the file dialog.
    InvalidateRect(hWnd_sim_dialog, nullptr, TRUE);
}

void ColourRect(COLORREF colour, RECT rect)
{
    HDC dc = GetDC(hWnd_sim_dialog);
    HBRUSH brush = CreateSolidBrush(ScreenColour(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    ReleaseDC(hWnd_sim_dialog, dc);
}

RECT Rect(int left, int top, int right, int bottom)
{
    RECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}
