// Show states of top-level windows: the window manager's minimise, maximise,
// restore, move and close, the system menu, the maximised geometry following
// the screen's size, and caption text handed to the display as written.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "platform/gdi/rect.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/testing/harness.h"
#include "window_probe.h"

using namespace platform;
using platform::backend::ViewState;
using platform::testing::Ui;

namespace {

constexpr DWORD MAIN_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int CAPTION = 18;

bool same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Placement : public ::testing::Test {
protected:
    Placement() { probe::log().clear(); }

    // Runs a message loop while the steps act, one at each wait (an open
    // menu's own loop waits too), until they are all done.
    void act(std::initializer_list<std::function<void(Ui&)>> steps)
    {
        for (const auto& step : steps) h.then(step);
        h.then([](Ui&) { PostQuitMessage(0); });
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    std::vector<WPARAM> system_commands() const
    {
        std::vector<WPARAM> out;
        for (const auto& r : probe::log()) {
            if (r.message == WM_SYSCOMMAND) out.push_back(r.wParam);
        }
        return out;
    }
    bool closed_once() const
    {
        int n = 0;
        for (const auto& r : probe::log()) n += r.message == WM_CLOSE;
        return n == 1;
    }

    platform::testing::Harness h;
    Ui& ui = h.ui();
};

}  // namespace

TEST_F(Placement, TheWindowManagersStatesAndMovesReachTheWindow)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    const RECT normal = ui.window_rect(w);
    struct Case {
        ViewState state;
        UINT show;
    };
    const Case cases[] = {
        {ViewState::Maximised, SW_SHOWMAXIMIZED}, {ViewState::Normal, SW_SHOWNORMAL},
        {ViewState::Minimised, SW_SHOWMINIMIZED}, {ViewState::Normal, SW_SHOWNORMAL},
        {ViewState::Maximised, SW_SHOWMAXIMIZED}, {ViewState::Minimised, SW_SHOWMINIMIZED},
    };
    for (const Case& c : cases) {
        act({[&](Ui& ui) { ui.set_state(w, c.state); }});
        ASSERT_EQ(ui.show_cmd(w), c.show) << "after state " << static_cast<int>(c.state);
        if (c.show == SW_SHOWNORMAL) {
            EXPECT_TRUE(same(ui.window_rect(w), normal));
        }
        if (c.show == SW_SHOWMINIMIZED) {
            EXPECT_FALSE(ui.active() == w);
            EXPECT_EQ(h.display().shown(w)->state, ViewState::Minimised);
        }
        WINDOWPLACEMENT p;
        GetWindowPlacement(w, &p);
        EXPECT_TRUE(same(p.rcNormalPosition, normal));
    }

    // A move by the title bar keeps the frame's size around the client area.
    act({[&](Ui& ui) { ui.set_state(w, ViewState::Normal); }, [&](Ui& ui) { ui.move_to(w, 200, 150); }});
    EXPECT_EQ(ui.client_rect(w).left, 200);
    EXPECT_EQ(ui.client_rect(w).top, 150);
    EXPECT_EQ(rect_width(ui.window_rect(w)), rect_width(normal));
    EXPECT_EQ(ui.window_rect(w).top, 150 - CAPTION - 4);
}

TEST_F(Placement, MaximisedClientFillsTheScreenWidthAndFollowsAResizedScreen)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    ShowWindow(w, SW_SHOWMAXIMIZED);
    RECT c;
    GetClientRect(w, &c);
    EXPECT_EQ(c.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(c.bottom, GetSystemMetrics(SM_CYSCREEN) - CAPTION);
    EXPECT_EQ(ui.client_rect(w).left, 0);

    probe::log().clear();
    input::resize_screen(800, 600);
    GetClientRect(w, &c);
    EXPECT_EQ(c.right, 800);
    EXPECT_EQ(c.bottom, 600 - CAPTION);
    EXPECT_EQ(ui.show_cmd(w), static_cast<UINT>(SW_SHOWMAXIMIZED));
    ASSERT_FALSE(probe::log().empty());
    EXPECT_EQ(probe::log().back().message, WM_SIZE);
    EXPECT_EQ(probe::log().back().lParam, MAKELPARAM(800, 600 - CAPTION));
}

TEST_F(Placement, SystemMenuByKeys)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    const HWND child = probe::child(w, 5);
    SetFocus(child);  // Alt+Space reaches the top-level window from a child too

    // Alt+Space, then a mnemonic: Maximize.
    act({[](Ui& ui) { ui.key(VK_SPACE, platform::testing::Alt); }, [](Ui& ui) { ui.key('X'); }});
    EXPECT_EQ(ui.show_cmd(w), static_cast<UINT>(SW_SHOWMAXIMIZED));

    // Maximized: Restore is the first item that can be chosen.
    act({[](Ui& ui) { ui.key(VK_SPACE, platform::testing::Alt); }, [](Ui& ui) { ui.key(VK_RETURN); }});
    EXPECT_EQ(ui.show_cmd(w), static_cast<UINT>(SW_SHOWNORMAL));

}

TEST_F(Placement, SystemMenuGreyItemsSendNothingAndAClickOutsideLeaves)
{
    const HWND w = probe::top_level("dialog", nullptr, DIALOG_STYLE);
    SetFocus(w);
    // Minimize and Maximize are grey without their styles: their letters do nothing.
    act({[](Ui& ui) { ui.key(VK_SPACE, platform::testing::Alt); }, [](Ui& ui) { ui.key('N'); },
         [](Ui& ui) { ui.key('X'); }, [](Ui& ui) { ui.key(VK_ESCAPE); }});
    EXPECT_TRUE(system_commands().empty());
    EXPECT_EQ(ui.show_cmd(w), static_cast<UINT>(SW_SHOWNORMAL));

    // A click outside leaves the menu; the next letter is a plain key.
    act({[](Ui& ui) { ui.key(VK_SPACE, platform::testing::Alt); }, [](Ui& ui) { ui.click(1000, 700); },
         [](Ui& ui) { ui.key('C'); }});
    EXPECT_TRUE(system_commands().empty());
    EXPECT_TRUE(IsWindow(w));

    act({[](Ui& ui) { ui.key(VK_SPACE, platform::testing::Alt); }, [](Ui& ui) { ui.key('C'); }});
    EXPECT_EQ(system_commands(), std::vector<WPARAM>{SC_CLOSE});
    EXPECT_TRUE(closed_once());
}

TEST_F(Placement, CaptionTextGoesToTheDisplayAsWrittenAndTheCloseButtonClosesOnce)
{
    // A spread title such as "Love & Money" is no mnemonic.
    const HWND w = probe::top_level("W&W", nullptr, DIALOG_STYLE);
    act({[](Ui&) {}});
    ASSERT_NE(h.display().shown(w), nullptr);
    EXPECT_EQ(h.display().shown(w)->title, "W&W");

    act({[&](Ui& ui) { ui.close(w); }});
    EXPECT_EQ(system_commands(), std::vector<WPARAM>{SC_CLOSE});
    EXPECT_TRUE(closed_once());
}
