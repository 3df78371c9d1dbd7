// Whatever a test leaves in the layer is gone when the next test's world
// starts: each row leaves something behind in one world and looks for it in
// the next.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/layer_state.h"
#include "window_probe.h"

using namespace platform;
using platform::testing::Harness;

namespace {

// What the first world left, to look for in the second.
struct Traces {
    // The first row fills this in, and the timer and check box rows use it, so that row has to run
    // before them.
    HWND window = nullptr;
    HWND check_box = nullptr;
    int file = -1;
    long search = -1;
    int first_random = 0;
};

// One kind of leftover: leave plants it in the first world and gone looks for it in the second.
// Both are plain function pointers, so a row can capture nothing and hands its values over through
// Traces.
struct Leftover {
    const char* what;
    void (*leave)(Harness&, Traces&);
    bool (*gone)(const Traces&);
};

const Leftover LEFTOVERS[] = {
    {"a window, active and focused",
     [](Harness&, Traces& t) {
         t.window = probe::top_level();
         SetFocus(t.window);
     },
     [](const Traces& t) { return !IsWindow(t.window) && !GetActiveWindow() && !GetFocus(); }},
    {"a key held down",
     [](Harness& h, Traces&) {
         h.ui().key_down(VK_SHIFT);
         // GetKeyState follows the key messages taken from the queue, so the press has to be read
         // here before it counts as held.
         MSG m;
         while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
     },
     [](const Traces&) { return GetKeyState(VK_SHIFT) == 0; }},
    {"a timer and a posted message",
     [](Harness&, Traces& t) {
         SetTimer(t.window, 1, 10, nullptr);
         PostMessageA(t.window, WM_USER, 0, 0);
     },
     [](const Traces&) {
         MSG m;
         return !PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);
     }},
    {"a checked check box's state",
     [](Harness&, Traces& t) {
         t.check_box = CreateWindowExA(0, "button", "Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 4, 4, 80, 16,
                                       t.window, nullptr, nullptr, nullptr);
         SendMessageA(t.check_box, BM_SETCHECK, BST_CHECKED, 0);
     },
     [](const Traces& t) { return layer_state().buttons.find(t.check_box) == nullptr; }},
    {"an open file and a directory search",
     [](Harness&, Traces& t) {
         t.file = file_create("left.txt");
         FindData found;
         t.search = find_first("*", &found);
     },
     [](const Traces& t) {
         FindData found;
         return file_write(t.file, "x", 1) == -1 && find_next(t.search, &found) == -1;
     }},
    {"a common dialog's error",
     [](Harness&, Traces&) {
         CHOOSECOLORA choose;
         // A structure size of 0 makes the call fail, which leaves the error code that the test
         // finds nonzero before the first world ends.
         choose.lStructSize = 0;
         ChooseColorA(&choose);
     },
     [](const Traces&) { return CommDlgExtendedError() == 0; }},
    {"the clock and the random numbers moved on",
     [](Harness&, Traces& t) {
         // The first number is kept and a second drawn, so a sequence that merely carried on would
         // be at its third number, not back at the first.
         t.first_random = random_next();
         random_next();
         Sleep(1500);
     },
     [](const Traces& t) { return GetTickCount() == 0 && random_next() == t.first_random; }},
};

}  // namespace

TEST(WorldReset, NothingATestLeavesReachesTheNext)
{
    Traces traces;
    {
        // This block ends the first world before the next one is built, while traces outlives
        // both.
        Harness first;
        for (const Leftover& row : LEFTOVERS) row.leave(first, traces);
        // Without these checks a step that failed to leave anything would look like a reset that
        // worked.
        ASSERT_NE(traces.file, -1);
        ASSERT_NE(traces.search, -1);
        ASSERT_NE(CommDlgExtendedError(), 0u);
    }
    Harness next;
    for (const Leftover& row : LEFTOVERS) EXPECT_TRUE(row.gone(traces)) << row.what;
}
