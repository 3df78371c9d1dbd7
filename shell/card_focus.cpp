// The keyboard's road over a laid-out reading: Tab, Shift+Tab, the arrows and
// the digits move the focus from card to card, Enter and Space open the
// focused card as a click on it does, and a dotted frame shows the focus once
// the keyboard has been used.
#include "shell/card_focus.h"

#include <cstdlib>

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "shell/main_window.h"
#include "spreads/spread_variables.h"

using namespace platform;

int CardFocus = 0;
int CardFocusShown = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(CardFocus, CardFocusShown);

namespace {

// The frame lies this far outside the picture, leaving a line of background
// between them so it never reads as the picture's own edge.
constexpr int FrameDistance = 2;

// The box a position's picture is drawn in: upright and reversed cards fill
// the same box, a sideways one lies across it.
RECT picture_box(int position)
{
    const RECT& r = CardRect[position];
    const int width = horizontal[position] ? StretchCardLength : StretchCardWidth;
    const int height = horizontal[position] ? StretchCardWidth : StretchCardLength;
    return RECT{r.left, r.top, r.left + width, r.top + height};
}

// Twice the centre, so that halves stay whole.
POINT doubled_centre(int position)
{
    const RECT box = picture_box(position);
    return POINT{box.left + box.right, box.top + box.bottom};
}

// The nearest card whose centre lies the arrow's way (within 45 degrees of
// it, so every other card lies some arrow's way), a card off to the side
// counting as farther; the focus stays where no card lies that way. Cards
// whose centres coincide are reached by Tab and the digits.
int card_towards(int from, int virtualKey)
{
    const bool across = virtualKey == VK_LEFT || virtualKey == VK_RIGHT;
    const bool backwards = virtualKey == VK_LEFT || virtualKey == VK_UP;
    const POINT here = doubled_centre(from);
    int best = from;
    long bestScore = 0;
    for (int i = 0; i < position_count(); ++i) {
        const POINT there = doubled_centre(i);
        const long dx = there.x - here.x;
        const long dy = there.y - here.y;
        const long ahead = (across ? dx : dy) * (backwards ? -1 : 1);
        const long aside = across ? dy : dx;
        if (ahead <= 0 || std::labs(aside) > ahead) continue;
        const long score = ahead + 2 * std::labs(aside);
        if (best == from || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The position a key moves the focus to, or -1 for a key that does not move it.
int focus_target(int virtualKey)
{
    const int count = position_count();
    if (virtualKey == VK_TAB) {
        const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        return (CardFocus + (backwards ? count - 1 : 1)) % count;
    }
    if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT || virtualKey == VK_UP || virtualKey == VK_DOWN)
        return card_towards(CardFocus, virtualKey);
    int digit = 0;
    if (virtualKey >= '1' && virtualKey <= '9') digit = virtualKey - '0';
    if (virtualKey >= VK_NUMPAD1 && virtualKey <= VK_NUMPAD9) digit = virtualKey - VK_NUMPAD0;
    if (digit == 0) return -1;
    return digit <= count ? digit - 1 : CardFocus;
}

}  // namespace

void focus_first_card() { CardFocus = 0; }

void focus_card(int position) { CardFocus = position; }

void card_focus_key(int virtualKey)
{
    if (position_count() == 0) return;
    if (CardFocus >= position_count()) CardFocus = 0;
    if (virtualKey == VK_RETURN || virtualKey == VK_SPACE) {
        CardFocusShown = 1;
        CardSelected(CardFocus);
        return;
    }
    const int target = focus_target(virtualKey);
    if (target < 0) return;
    const bool redraw = target != CardFocus || !CardFocusShown;
    CardFocus = target;
    CardFocusShown = 1;
    if (redraw) MainWindow1Con();
}

void draw_card_focus()
{
    if (!CardFocusShown || CardFocus < 0 || CardFocus >= position_count()) return;
    const RECT box = picture_box(CardFocus);
    const RECT f{box.left - FrameDistance, box.top - FrameDistance, box.right + FrameDistance,
                 box.bottom + FrameDistance};
    // Every other pixel black and the ones between white, walking round the
    // edge so the dots stay even at the corners: the dots show on any
    // background colour, dark or light.
    HDC dc = GetDC(hWnd_sim_dialog);
    int step = 0;
    auto dot = [&](int x, int y) { SetPixel(dc, x, y, step++ % 2 == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255)); };
    for (int x = f.left; x < f.right - 1; ++x) dot(x, f.top);
    for (int y = f.top; y < f.bottom - 1; ++y) dot(f.right - 1, y);
    for (int x = f.right - 1; x > f.left; --x) dot(x, f.bottom - 1);
    for (int y = f.bottom - 1; y > f.top; --y) dot(f.left, y);
    ReleaseDC(hWnd_sim_dialog, dc);
}
