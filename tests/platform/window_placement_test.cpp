// Show states of top-level windows: the caption's minimise, maximise and
// restore boxes, the bar a minimised window leaves, the system menu, and the
// maximised geometry following the screen's size, and caption text shown as written.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "platform/testing/harness.h"
#include "window_probe.h"

using namespace platform;
using platform::testing::CaptionPart;
using platform::testing::Ui;

namespace {

constexpr DWORD MAIN_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int CAPTION = 18;

POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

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

TEST_F(Placement, CaptionBoxesAndTheMinimisedBarChangeTheShowStateOnRelease)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    const RECT normal = ui.window_rect(w);
    enum Target { Minimise, Maximise, Bar };
    struct Case {
        Target target;
        UINT show;
    };
    const Case cases[] = {
        {Maximise, SW_SHOWMAXIMIZED}, {Maximise, SW_SHOWNORMAL},   // the restore picture restores
        {Minimise, SW_SHOWMINIMIZED}, {Bar, SW_SHOWNORMAL},
        {Maximise, SW_SHOWMAXIMIZED}, {Minimise, SW_SHOWMINIMIZED}, {Bar, SW_SHOWMAXIMIZED},  // back as it was
    };
    for (const Case& c : cases) {
        const RECT r = c.target == Bar        ? ui.minimised_bar(w)
                       : c.target == Minimise ? ui.caption_part(w, CaptionPart::Minimise)
                                              : ui.caption_part(w, CaptionPart::Maximise);
        ASSERT_GT(r.right, r.left) << "target " << c.target;
        act({[r](Ui& ui) { ui.click(centre(r).x, centre(r).y); }});
        ASSERT_EQ(ui.show_cmd(w), c.show) << "after a click on target " << c.target;
        if (c.show == SW_SHOWNORMAL) {
            EXPECT_TRUE(same(ui.window_rect(w), normal));
        }
        if (c.show == SW_SHOWMINIMIZED) {
            const RECT bar = ui.minimised_bar(w);
            EXPECT_EQ(bar.left, 0);
            EXPECT_EQ(bar.bottom, GetSystemMetrics(SM_CYSCREEN));
            EXPECT_EQ(WindowFromPoint(centre(bar)), w);
            EXPECT_FALSE(ui.active() == w);
        } else {
            EXPECT_EQ(ui.active(), w);
        }
        WINDOWPLACEMENT p;
        GetWindowPlacement(w, &p);
        EXPECT_TRUE(same(p.rcNormalPosition, normal));
    }

    // A press that is released elsewhere does nothing; neither does a box the
    // style leaves grey.
    act({[&](Ui& ui) {
        const POINT box = centre(ui.caption_part(w, CaptionPart::Maximise));
        const POINT away = centre(ui.client_rect(w));
        ui.mouse_down(box.x, box.y);
        ui.mouse_up(away.x, away.y);
    }});
    EXPECT_EQ(ui.show_cmd(w), static_cast<UINT>(SW_SHOWMAXIMIZED));
    const HWND only_min = probe::top_level("min only", nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    act({[&](Ui& ui) { ui.click_caption(only_min, CaptionPart::Maximise); }});
    EXPECT_EQ(ui.show_cmd(only_min), static_cast<UINT>(SW_SHOWNORMAL));
}

TEST_F(Placement, MaximiseBoxPictureFollowsTheStateAndGreysWithoutItsStyle)
{
    // The maximise picture's top left corner is black, the restore picture
    // leaves it face-coloured, a grey box draws it in shadow grey.
    struct Case {
        DWORD style;
        bool maximised;
        COLORREF corner;
    };
    const Case cases[] = {
        {MAIN_STYLE, false, RGB(0, 0, 0)},
        {MAIN_STYLE, true, GetSysColor(COLOR_BTNFACE)},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, false, RGB(128, 128, 128)},
    };
    for (const Case& c : cases) {
        const HWND w = probe::top_level("boxes", nullptr, c.style);
        if (c.maximised) ShowWindow(w, SW_SHOWMAXIMIZED);
        const RECT box = ui.caption_part(w, CaptionPart::Maximise);
        EXPECT_EQ(ui.screen_pixel(box.left + 3, box.top + 2), c.corner) << "style " << c.style << " max " << c.maximised;
        DestroyWindow(w);
    }
    // Framed dialogs have no boxes but close, and no icon.
    const HWND dialog = probe::top_level("dialog", nullptr, DIALOG_STYLE);
    for (CaptionPart part : {CaptionPart::Icon, CaptionPart::Minimise, CaptionPart::Maximise}) {
        const RECT r = ui.caption_part(dialog, part);
        EXPECT_EQ(r.right - r.left, 0);
    }
    EXPECT_GT(ui.caption_part(dialog, CaptionPart::Close).right, 0);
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

TEST_F(Placement, SystemMenuByKeysAndByTheCaptionIcon)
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

    // The icon opens it too, nothing selected; Up reaches the last item,
    // Close, which sends WM_CLOSE like the close box.
    probe::log().clear();
    act({[&](Ui& ui) { ui.click_caption(w, CaptionPart::Icon); }, [](Ui& ui) { ui.key(VK_UP); },
         [](Ui& ui) { ui.key(VK_RETURN); }});
    EXPECT_EQ(system_commands(), std::vector<WPARAM>{SC_CLOSE});
    EXPECT_TRUE(closed_once());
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

TEST_F(Placement, CaptionShowsAmpersandsAsWritten)
{
    // The rightmost white text pixel of an active caption, left of its close box.
    const auto text_end = [&](const char* caption) {
        const HWND w = probe::top_level(caption, nullptr, DIALOG_STYLE);
        const RECT close = ui.caption_part(w, CaptionPart::Close);
        int end = -1;
        for (int y = close.top; y < close.bottom; ++y) {
            for (int x = ui.window_rect(w).left; x < close.left; ++x) {
                if (ui.screen_pixel(x, y) == RGB(255, 255, 255)) end = std::max(end, x);
            }
        }
        DestroyWindow(w);
        return end;
    };
    const int plain = text_end("WW");
    ASSERT_GT(plain, 0);
    // A spread title such as "Love & Money" is no mnemonic: the '&' takes its room.
    EXPECT_GT(text_end("W&W"), plain + 3);
}
