// The layout designer at work: a click or Tab selects a position, the keypad
// (or the arrow keys and their block) moves it or changes the step, the 5 key
// edits its meaning.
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

// Tab and Shift+Tab select the next and the previous position, round the
// spread, as a click on its button does: the button takes the focus and the
// keypad moves its position.
void select_next_position(bool backwards)
{
    const int count = position_count();
    if (count == 0) return;
    int from = position_of_button(GetFocus());
    if (from >= count) from = -1;
    if (from == -1 && ButtonAquired >= 0 && ButtonAquired < count) from = ButtonAquired;
    int b = 0;
    if (from == -1) {
        b = backwards ? count - 1 : 0;
    } else {
        b = (from + (backwards ? count - 1 : 1)) % count;
    }
    if (ButtonHandles[b] == nullptr) return;
    SetFocus(ButtonHandles[b]);
    ButtonAquired = b;
}

// Without the keypad's digits (no keypad, or Num Lock off) the cursor keys
// stand for the keypad keys in their places: Home 7, Up 8, Page Up 9, Left 4,
// the keypad's Clear 5, Right 6, End 1, Down 2, Page Down 3.
int keypad_digit_for(int virtualKey)
{
    const int places[][2] = {{VK_HOME, VK_NUMPAD7}, {VK_UP, VK_NUMPAD8},    {VK_PRIOR, VK_NUMPAD9},
                             {VK_LEFT, VK_NUMPAD4}, {VK_CLEAR, VK_NUMPAD5}, {VK_RIGHT, VK_NUMPAD6},
                             {VK_END, VK_NUMPAD1},  {VK_DOWN, VK_NUMPAD2},  {VK_NEXT, VK_NUMPAD3}};
    for (const auto& place : places) {
        if (place[0] == virtualKey) return place[1];
    }
    return virtualKey;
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
    switch (keypad_digit_for(virtualKey)) {
    case VK_TAB:
        select_next_position((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        break;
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
        // The focus comes back to the position the keypad moves.
        if (ButtonAquired >= 0 && ButtonAquired < position_count() && ButtonHandles[ButtonAquired] != nullptr)
            SetFocus(ButtonHandles[ButtonAquired]);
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
