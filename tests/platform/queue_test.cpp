// The message queue: order, filters, paint and timer priority, nested loops,
// timers and the virtual clock.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "window_probe.h"

using namespace platform;

namespace {

constexpr UINT A = WM_USER + 1;
constexpr UINT B = WM_USER + 2;
constexpr UINT C = WM_USER + 3;

// Takes every message already waiting (posted or generated) for the filter.
std::vector<MSG> drain(HWND filter = nullptr, UINT min = 0, UINT max = 0)
{
    std::vector<MSG> out;
    MSG m;
    while (PeekMessageA(&m, filter, min, max, PM_REMOVE)) {
        out.push_back(m);
        if (m.message == WM_PAINT) DispatchMessageA(&m);
    }
    return out;
}

// Drops the paint messages that newly shown windows bring.
void settle()
{
    drain();
}

class Queue : public probe::FreshWorld {};

}  // namespace

TEST_F(Queue, PostedMessagesComeInOrderAndFiltersLeaveTheRestInOrder)
{
    const HWND outer = probe::top_level("outer");
    const HWND inner = probe::top_level("inner", outer);
    const HWND control = probe::child(inner, 5);
    settle();
    PostMessageA(outer, A, 1, 0);
    PostMessageA(control, A, 2, 0);
    PostMessageA(outer, B, 3, 0);
    PostMessageA(inner, C, 4, 0);
    PostMessageA(inner, A, 5, 0);

    // The window filter covers the window and its children.
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, inner, 0, 0));
    EXPECT_EQ(m.hwnd, control);
    EXPECT_EQ(m.wParam, 2u);
    // The range filter picks by id, whatever came first.
    ASSERT_TRUE(GetMessageA(&m, inner, A, A));
    EXPECT_EQ(m.wParam, 5u);

    std::vector<WPARAM> rest;
    for (const MSG& left : drain()) rest.push_back(left.wParam);
    EXPECT_EQ(rest, (std::vector<WPARAM>{1, 3, 4}));
}

TEST_F(Queue, PaintComesAfterPostedMessagesAndTimersLast)
{
    const HWND w = probe::top_level();
    SetTimer(w, 7, 100, nullptr);
    Sleep(150);  // the timer is due; the window still has its first paint to do
    PostMessageA(w, A, 0, 0);

    std::vector<UINT> order;
    for (const MSG& m : drain(w)) order.push_back(m.message);
    EXPECT_EQ(order, (std::vector<UINT>{A, WM_PAINT, WM_TIMER}));
}

TEST_F(Queue, PaintIsOnlyGeneratedWhileSomethingIsInvalid)
{
    const HWND w = probe::top_level();
    settle();
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    InvalidateRect(w, nullptr, FALSE);
    ASSERT_TRUE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    // A sent paint validates the window just as a retrieved one does.
    SendMessageA(w, WM_PAINT, 0, 0);
    EXPECT_FALSE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(Queue, NestedLoopOnADialogLeavesTheOuterWindowsInputQueuedInOrder)
{
    const HWND outer = probe::top_level("outer");
    settle();
    RECT r;
    GetWindowRect(outer, &r);
    const HWND dialog = probe::top_level("dialog", outer);
    MoveWindow(dialog, 400, 400, 100, 100, TRUE);
    settle();

    // Input for the outer window arrives while the dialog's loop runs.
    input::mouse_button(r.right - 5, r.bottom - 5, input::MouseButton::Left, true);
    input::mouse_button(r.right - 5, r.bottom - 5, input::MouseButton::Left, false);
    PostMessageA(dialog, A, 0, 0);
    PostMessageA(outer, B, 0, 0);

    MSG m;
    ASSERT_TRUE(GetMessageA(&m, dialog, 0, 0));
    EXPECT_EQ(m.message, A);
    DestroyWindow(dialog);
    // A filter window that has gone returns 0 instead of waiting.
    EXPECT_EQ(GetMessageA(&m, dialog, 0, 0), 0);

    std::vector<UINT> outer_messages;
    for (const MSG& left : drain(outer)) {
        if (left.message != WM_PAINT) outer_messages.push_back(left.message);
    }
    EXPECT_EQ(outer_messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, B}));
}

TEST_F(Queue, TimersCoalesceReplaceAndEndWithTheirWindow)
{
    const HWND w = probe::top_level();
    settle();
    SetTimer(w, 1, 100, nullptr);
    Sleep(1000);  // ten periods pass without a message being read
    EXPECT_EQ(drain(w, WM_TIMER, WM_TIMER).size(), 1u);

    // The same id replaces the timer: the first tick comes one new period later.
    SetTimer(w, 1, 500, nullptr);
    const DWORD start = GetTickCount();
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, w, WM_TIMER, WM_TIMER));
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(GetTickCount() - start, 500u);

    // Periods below 10 ms become 10 ms.
    SetTimer(w, 2, 1, nullptr);
    const DWORD fast = GetTickCount();
    ASSERT_TRUE(GetMessageA(&m, w, WM_TIMER, WM_TIMER));
    EXPECT_EQ(m.wParam, 2u);
    EXPECT_EQ(GetTickCount() - fast, 10u);

    DestroyWindow(w);
    EXPECT_FALSE(KillTimer(w, 1));
}

TEST_F(Queue, VirtualClockMakesAFourteenSecondWaitInstant)
{
    const HWND w = probe::top_level();
    settle();
    const DWORD start = GetTickCount();
    const auto calendar = calendar_time();
    SetTimer(w, 9876, 14000, nullptr);
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, w, WM_TIMER, WM_TIMER));
    EXPECT_EQ(GetTickCount() - start, 14000u);
    EXPECT_EQ(calendar_time() - calendar, 14);
}

TEST_F(Queue, WaitingWithNothingThatCouldEverArriveFailsInsteadOfHanging)
{
    const HWND w = probe::top_level();
    settle();
    MSG m;
    EXPECT_THROW(GetMessageA(&m, w, 0, 0), std::runtime_error);
}

TEST_F(Queue, QuitEndsTheLoopAndTranslateMakesControlCharacters)
{
    const HWND w = probe::top_level();
    settle();
    SetFocus(w);
    input::key({VK_RETURN, false, true});
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_KEYDOWN);
    TranslateMessage(&m);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_CHAR);
    EXPECT_EQ(m.wParam, 13u);
    PostQuitMessage(3);
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 0);
    EXPECT_EQ(m.wParam, 3u);
}
