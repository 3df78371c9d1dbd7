// The shuffle dialog and the draw of 15 distinct cards with their orientations.
#include "cards/shuffle.h"

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"

using namespace platform;

int ran_cards_used[15] = {};
int ran_upsidedown[15] = {};
HWND button_OK = nullptr;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(ran_cards_used, ran_upsidedown, button_OK);

namespace {

constexpr int Positions = 15;
constexpr int DrawnCards = 72;  // the last six Wands never come up
constexpr int OkButtonId = 101;
constexpr int CloseCommand = 3;
constexpr int BannerText = -1;  // the dialog's static text
char banner[100] = "Now Spreading the Deck\n\n";
// Put back to these values each time the program's world starts anew.
const StartValues banner_start(banner);

void fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    const RECT r{left, top, right, bottom};
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

bool drawn_elsewhere(int position)
{
    for (int q = 0; q < Positions; ++q) {
        if (q != position && ran_cards_used[q] == ran_cards_used[position]) return true;
    }
    return false;
}

// The generator is seeded from the calendar second before every attempt, so
// a new number comes only with a new second: wait for it rather than spin.
void draw_card(int position)
{
    for (;;) {
        random_seed(static_cast<unsigned>(calendar_time()));
        ran_cards_used[position] = random_next() % DrawnCards + 1;
        if (!drawn_elsewhere(position)) return;
        wait_next_second();
    }
}

}  // namespace

void GetRandomCardsCon()
{
    button_OK = CreateWindowExA(0, "button", "OK", WS_CHILD | WS_VISIBLE, 36, 146, 362, 30, hWnd_sim_dialog,
                                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(OkButtonId)), hInst2, nullptr);
}

void GetRandomCardsKC(int)
{
    for (int& card : ran_cards_used) card = -1;
    SetDlgItemTextA(hWnd_sim_dialog, BannerText, banner);
    ShowWindow(button_OK, SW_HIDE);

    random_seed(static_cast<unsigned>(calendar_time()));
    for (int& reversed : ran_upsidedown) reversed = random_next() % 4 == 0 ? 1 : 0;

    for (int p = 0; p < Positions; ++p) {
        draw_card(p);
        ProgressBarTarot(34, 150, 364.0f, 20, 14, p);
        SetDlgItemTextA(hWnd_sim_dialog, BannerText, banner);
    }

    // Position 0 always ends upright.
    if (ran_upsidedown[0] == 1) {
        for (int& reversed : ran_upsidedown) reversed = 1 - reversed;
    }
    id = CloseCommand;
}

void ProgressBarTarot(int x, int y, float width, int height, int steps, int step)
{
    const int h = height + 1;
    const HDC dc = GetDC(hWnd_sim_dialog);
    if (!dc) return;

    fill(dc, x, y, static_cast<int>(x + width), y + h, RGB(0, 0, 0));
    fill(dc, x + 1, y + 1, static_cast<int>(x + width - 1), y + h - 1, RGB(255, 255, 255));
    const float f = width / static_cast<float>(steps) * static_cast<float>(step);
    fill(dc, x + 1, y + 1, static_cast<int>(x + f - 1), y + h - 1, RGB(0, 0, 255));

    // Winding fills each star's centre as well as its points.
    SetPolyFillMode(dc, WINDING);
    for (const int b : {-5, 25, 55, 265, 295, 325}) {
        const POINT star[5] = {{x + b + 20, y + 1}, {x + b + 30, y + 20}, {x + b + 10, y + 10},
                               {x + b + 30, y + 10}, {x + b + 10, y + 20}};
        Polygon(dc, star, 5);
    }

    // White on white: the name shows only where the blue has passed under it.
    const HRGN clip = CreateRectRgn(x, y, static_cast<int>(x + width), y + h);
    SelectClipRgn(dc, clip);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, x + 100, y + 2, "Quorvale Zarkane", 16);
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    ReleaseDC(hWnd_sim_dialog, dc);
    describe_drawn_progress(hWnd_sim_dialog, {x, y, static_cast<int>(x + width), y + h}, step, steps);
}
