// A program that draws for a long time without reading messages: the screen
// is still presented, and what the user does meanwhile is routed, in order,
// only when the program next looks at its queue.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "platform/testing/harness.h"
#include "platform/win/clock_source.h"
#include "window_probe.h"

using namespace platform;

namespace {

constexpr COLORREF BLUE = RGB(0, 0, 255);

void settle()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

}  // namespace

TEST(LongDrawing, InputArrivingWhileTheProgramDrawsIsRoutedInOrderAtTheNextLookAtTheQueue)
{
    platform::testing::Harness h;
    const HWND other = probe::top_level("other");
    const HWND busy = probe::top_level("busy");
    MoveWindow(busy, 300, 300, 200, 150, TRUE);
    settle();
    ASSERT_EQ(GetActiveWindow(), busy);
    probe::log().clear();
    const int presents = h.display().present_count();

    // A bar grows for 300 ms, 10 ms a step; the user clicks the other window,
    // types a key and resizes the OS window while it grows.
    HBRUSH blue = CreateSolidBrush(BLUE);
    HDC dc = GetDC(busy);
    for (int step = 0; step < 30; ++step) {
        const RECT bar{0, 0, 2 * (step + 1), 10};
        FillRect(dc, &bar, blue);
        win::clock::advance(10);
        if (step == 5) {
            h.display().deliver([] {
                input::mouse_button(100, 100, input::MouseButton::Left, true);
                input::mouse_button(100, 100, input::MouseButton::Left, false);
            });
        }
        if (step == 12) h.display().deliver([] { input::key({'A', false, true}); });
        if (step == 20) h.display().deliver([] { input::resize_screen(800, 600); });
    }
    ReleaseDC(busy, dc);
    DeleteObject(blue);

    // Nothing was routed: no activation, no messages, the old screen size;
    // the screen was presented about every 30 ms and the OS window kept alive.
    EXPECT_EQ(GetActiveWindow(), busy);
    EXPECT_TRUE(probe::log().empty());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_GE(h.display().present_count() - presents, 9);
    EXPECT_LE(h.display().present_count() - presents, 10);
    EXPECT_GE(h.display().keep_alive_count(), 9);

    // The click comes first and activates the other window, so the key that
    // followed it goes there too.
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    std::vector<std::pair<HWND, UINT>> routed{{m.hwnd, m.message}};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message != WM_PAINT) routed.emplace_back(m.hwnd, m.message);
        DispatchMessageA(&m);
    }
    const std::vector<std::pair<HWND, UINT>> expected{
        {other, WM_LBUTTONDOWN}, {other, WM_LBUTTONUP}, {other, WM_KEYDOWN}};
    EXPECT_EQ(routed, expected);
}

TEST(LongDrawing, NothingShowsBeforeTheFirstWindowButWhatItDrawsBeforeItsFirstPaintShowsAtOnce)
{
    platform::testing::Harness h;
    win::clock::advance(100);  // well past any present, as at a real start
    const HWND first = probe::top_level("first");
    ShowWindow(first, SW_SHOWMAXIMIZED);
    SetWindowTextA(first, "first, maximised");
    EXPECT_EQ(h.display().present_count(), 0) << "the bare desktop or the unpainted window was shown";

    // A start banner drawn by the window's construct code and held for a
    // second, before the window has read its first paint message.
    HBRUSH blue = CreateSolidBrush(BLUE);
    HDC dc = GetDC(first);
    const RECT banner{0, 0, 50, 20};
    FillRect(dc, &banner, blue);
    ReleaseDC(first, dc);
    DeleteObject(blue);
    Sleep(1000);
    EXPECT_GE(h.display().present_count(), 1);
}
