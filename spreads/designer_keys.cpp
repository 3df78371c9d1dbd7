// The layout designer at work: a click selects a position, the keypad moves it
// or changes the step, the 5 key edits its meaning.
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "spreads/layout_designer.h"
#include "spreads/meaning_editor.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace {

constexpr int FirstButtonId = 10;
constexpr int LargestJump = 50;

// Shifts the whole rectangle of the selected position, so its size stays.
void move_selected(int dx, int dy)
{
    const int b = ButtonAquired;
    CardRect[b].left += dx;
    CardRect[b].right += dx;
    CardRect[b].top += dy;
    CardRect[b].bottom += dy;
    place_position_button(b);
    SpreadChanged = 1;
}

void jump_box(const char* text, const char* caption)
{
    MessageBoxA(hWnd_sim_dialog, text, caption, MB_OK | MB_ICONWARNING);
}

void widen_jump()
{
    ButtonJumpWidth++;
    if (ButtonJumpWidth > LargestJump) {
        jump_box("Cannot jump more than 50 pixels.", "Button jump size changed..");
        ButtonJumpWidth = LargestJump;
    }
}

void narrow_jump()
{
    ButtonJumpWidth--;
    if (ButtonJumpWidth < 1) {
        jump_box("Cannot jump less than one pixel!", "Button jump size changed..");
        ButtonJumpWidth = 1;
    }
}

void report_jump()
{
    char text[1000];
    MakeString(text, sizeof text, 3, "Button jump size has been set to ", int_to_char(ButtonJumpWidth),
               " pixels per jump.");
    jump_box(text, "Button jump size..");
}

}  // namespace

void place_position_button(int b)
{
    if (ButtonHandles[b] == nullptr) return;
    set_position_button_place(ButtonHandles[b], CardRect[b].left, CardRect[b].top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void new_spread_edit_select(int command)
{
    if (command >= FirstButtonId && command < FirstButtonId + position_count()) ButtonAquired = command - FirstButtonId;
}

void new_spread_edit_key(int virtualKey)
{
    const int j = ButtonJumpWidth;
    switch (virtualKey) {
    case VK_NUMPAD4:
        move_selected(-j, 0);
        break;
    case VK_NUMPAD6:
        move_selected(j, 0);
        break;
    case VK_NUMPAD8:
        move_selected(0, -j);
        break;
    case VK_NUMPAD2:
        move_selected(0, j);
        break;
    case VK_NUMPAD9:
        move_selected(j, -j);
        break;
    case VK_NUMPAD7:
        move_selected(-j, -j);
        break;
    case VK_NUMPAD3:
        move_selected(j, j);
        break;
    case VK_NUMPAD1:
        move_selected(-j, j);
        break;
    case VK_NUMPAD5:
        EditCardMeaning();
        SpreadChanged = 1;
        break;
    case VK_ADD:
        widen_jump();
        break;
    case VK_SUBTRACT:
        narrow_jump();
        break;
    case VK_MULTIPLY:
        report_jump();
        break;
    default:
        break;
    }
}
