// The position meaning editor: the selected position's meaning text and its
// "Horizontal" box. It changes the spread in memory only; the designer saves it.
#include "spreads/meaning_editor.h"

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

constexpr int MeaningEdit = 1199;
constexpr int HorizontalBox = 101;
constexpr int CloseCommand = 3;

// Gives the button the size of an upright or a sideways card, keeping its
// top-left corner and its place among its siblings.
void resize_position_button(int b, int sideways)
{
    if (ButtonHandles[b] == nullptr) return;
    const int width = sideways ? StretchCardLength : StretchCardWidth;
    const int height = sideways ? StretchCardWidth : StretchCardLength;
    set_position_button_place(ButtonHandles[b], 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace

void EditCardMeaning()
{
    const int b = ButtonAquired;
    const int wasSideways = horizontal[b];
    DirectDialog(6, EditCardMeaningCon, nullptr, EditCardMeaningKC);
    if (horizontal[b] != wasSideways) resize_position_button(b, horizontal[b]);
}

void EditCardMeaningCon()
{
    const int b = ButtonAquired;
    SetDlgItemTextA(hWnd_sim_dialog, MeaningEdit, pm[b]);
    if (horizontal[b] == 1) CheckDlgButton(hWnd_sim_dialog, HorizontalBox, BST_CHECKED);
}

void EditCardMeaningKC(int command)
{
    if (command != IDOK) return;
    const int b = ButtonAquired;
    horizontal[b] = IsDlgButtonChecked(hWnd_sim_dialog, HorizontalBox) == BST_CHECKED ? 1 : 0;
    // At most 499 characters are kept; the edit box itself takes any length.
    GetDlgItemTextA(hWnd_sim_dialog, MeaningEdit, pm[b], sizeof pm[b]);
    describe_control(ButtonHandles[b], pm[b]);
    id = CloseCommand;
}
