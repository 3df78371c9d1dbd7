// Background fills, the ten-step fades between green and white, and class
// pointers and icons taken from the program's resources.
#include "runner/screen_effects.h"

#include <algorithm>
#include <cstdint>

#include "platform/api.h"
#include "runner/dialog_runner.h"

using namespace platform;

namespace {

constexpr COLORREF LightGrey = RGB(200, 200, 200);
constexpr LONG MaximisedExtent = 1000;

constexpr COLORREF GreenToWhite[10] = {
    RGB(58, 188, 26),   RGB(80, 197, 50),   RGB(102, 203, 77),  RGB(124, 210, 102), RGB(146, 218, 128),
    RGB(167, 225, 153), RGB(189, 233, 179), RGB(211, 240, 204), RGB(233, 248, 230), RGB(255, 255, 255),
};
// The way back runs through the first nine colours in reverse, then ends on a
// deeper green than the way out started from.
constexpr COLORREF WhiteToGreen[10] = {
    RGB(233, 248, 230), RGB(211, 240, 204), RGB(189, 233, 179), RGB(167, 225, 153), RGB(146, 218, 128),
    RGB(124, 210, 102), RGB(102, 203, 77),  RGB(80, 197, 50),   RGB(58, 188, 26),   RGB(36, 180, 0),
};

// One colour per timer tick; only timer messages are taken from the queue.
void fade(const COLORREF (&colours)[10])
{
    HWND window = hWnd_sim_dialog;
    SetTimer(window, PAUSE_TIMER, 1, nullptr);
    for (int step = 0; step < 9; ++step) {
        BackgroundColour(colours[step]);
        GetMessageA(&msg_sim_dialog, window, WM_TIMER, WM_TIMER);
    }
    BackgroundColour(colours[9]);
    KillTimer(window, PAUSE_TIMER);
}

}  // namespace

COLORREF ScreenColour(COLORREF colour) { return colour == 0xFFFFFFFF ? LightGrey : colour; }

void BackgroundColour(COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(ScreenColour(colour));
    HDC dc = GetDC(hWnd_sim_dialog);
    RECT shape = GetWindowShape();
    FillRect(dc, &shape, brush);
    ReleaseDC(hWnd_sim_dialog, dc);
    DeleteObject(brush);
}

RECT GetWindowShape()
{
    WINDOWPLACEMENT placement;
    placement.length = sizeof placement;
    GetWindowPlacement(hWnd_sim_dialog, &placement);
    RECT shape;
    if (placement.showCmd == static_cast<UINT>(SW_SHOWMAXIMIZED)) {
        // At least the whole client area, however large the screen; never
        // less than 1000 square, which small screens have always had.
        RECT client{};
        GetClientRect(hWnd_sim_dialog, &client);
        shape.right = std::max(MaximisedExtent, client.right);
        shape.bottom = std::max(MaximisedExtent, client.bottom);
    } else {
        shape.right = placement.rcNormalPosition.right - placement.rcNormalPosition.left;
        shape.bottom = placement.rcNormalPosition.bottom - placement.rcNormalPosition.top;
    }
    return shape;
}

void FadeGreenToWhite() { fade(GreenToWhite); }

void FadeWhiteToGreen() { fade(WhiteToGreen); }

COLORREF FadedBackground() { return GreenToWhite[9]; }

void SetCursor(int resource)
{
    HCURSOR pointer = LoadCursorA(hInst2, LOWORD(static_cast<unsigned>(resource)));
    if (pointer != nullptr) SetClassLongA(hWnd_sim_dialog, GCL_HCURSOR, reinterpret_cast<std::uintptr_t>(pointer));
}

void SetButtonCursor(int resource, int control)
{
    HCURSOR pointer = LoadCursorA(hInst2, LOWORD(static_cast<unsigned>(resource)));
    HWND item = GetDlgItem(hWnd_sim_dialog, control);
    if (pointer != nullptr) SetClassLongA(item, GCL_HCURSOR, reinterpret_cast<std::uintptr_t>(pointer));
}

void SetIcon(int resource)
{
    HICON icon = LoadIconA(hInst2, LOWORD(static_cast<unsigned>(resource)));
    if (icon != nullptr) SetClassLongA(hWnd_sim_dialog, GCL_HICON, reinterpret_cast<std::uintptr_t>(icon));
}
