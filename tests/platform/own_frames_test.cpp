// Windows on a desktop that draws no frames (a Wayland compositor such as
// weston): each shows the frame and caption the layer draws, the desktop
// moves it by the caption and sizes it by the edges, and the caption's boxes
// act as the system menu's commands.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "window_probe.h"

using namespace platform;
using backend::FrameHit;

namespace {

constexpr DWORD MAIN_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

class OwnFrames : public probe::FreshWorld {
protected:
    OwnFrames() { world.display().set_host_draws_frames(false); }

    static RECT window_rect(HWND w)
    {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
    // A point given from the window's top left (negative: from its right or bottom).
    static POINT at(HWND w, int x, int y)
    {
        const RECT r = window_rect(w);
        return {x >= 0 ? r.left + x : r.right + x, y >= 0 ? r.top + y : r.bottom + y};
    }
    FrameHit hit(POINT p) { return world.ui().frame_hit(p.x, p.y); }
    void click(POINT p) { world.ui().click(p.x, p.y); }
};

}  // namespace

TEST_F(OwnFrames, TheCaptionDragsTheEdgesSizeAndTheCaptionBoxesAreTheWindowsOwn)
{
    const HWND main = probe::top_level("main", nullptr, MAIN_STYLE);
    const HWND box = probe::top_level("box", main, DIALOG_STYLE);
    SetWindowPos(main, nullptr, 100, 100, 400, 300, SWP_NOZORDER);
    SetWindowPos(box, nullptr, 600, 100, 200, 150, SWP_NOZORDER);
    probe::dispatch_posted();
    struct Case {
        HWND window;
        POINT p;
        FrameHit hit;
        const char* what;
    };
    const Case cases[] = {
        {box, at(box, 100, 12), FrameHit::Drag, "the dialog's caption"},
        {box, at(box, 4, 12), FrameHit::Drag, "the caption's left end, no icon on a dialog"},
        {box, at(box, -13, 12), FrameHit::Inside, "the dialog's close box"},
        {box, at(box, 100, 60), FrameHit::Inside, "the dialog's client area"},
        {box, at(box, 1, 60), FrameHit::Inside, "a dialog's frame, which does not size it"},
        {main, at(main, 200, 13), FrameHit::Drag, "the main window's caption"},
        {main, at(main, 13, 13), FrameHit::Inside, "the main window's icon"},
        {main, at(main, -48, 13), FrameHit::Inside, "its minimise box"},
        {main, at(main, -32, 13), FrameHit::Inside, "its maximise box"},
        {main, at(main, -14, 13), FrameHit::Inside, "its close box"},
        {main, at(main, 200, 32), FrameHit::Inside, "its menu bar's place"},
        {main, at(main, 1, 150), FrameHit::SizeLeft, "its left edge"},
        {main, at(main, -1, 150), FrameHit::SizeRight, "its right edge"},
        {main, at(main, 200, 1), FrameHit::SizeTop, "its top edge, above the caption"},
        {main, at(main, 200, -1), FrameHit::SizeBottom, "its bottom edge"},
        {main, at(main, 10, 1), FrameHit::SizeTopLeft, "the top edge near the left corner"},
        {main, at(main, 1, 10), FrameHit::SizeTopLeft, "the left edge near the top corner"},
        {main, at(main, -1, -1), FrameHit::SizeBottomRight, "the bottom right corner"},
        {main, at(main, 1, -10), FrameHit::SizeBottomLeft, "the left edge near the bottom corner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hit(c.p), c.hit);
    }

    // A maximised window neither moves nor sizes; its frame edges lie beyond
    // the screen, so what is shown begins with the caption.
    ShowWindow(main, SW_SHOWMAXIMIZED);
    const gdi::Surface* picture = world.ui().window_picture(main);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);
    EXPECT_EQ(hit({512, 9}), FrameHit::Inside) << "the maximised caption";
    EXPECT_EQ(hit({0, 400}), FrameHit::Inside) << "the maximised left edge";
    const RECT r = window_rect(box);
    picture = world.ui().window_picture(box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, r.right - r.left) << "a dialog is shown with its whole frame";
    EXPECT_EQ(picture->height, r.bottom - r.top);
}

TEST_F(OwnFrames, ACaptionBoxActsWhenTheButtonIsLetGoOnIt)
{
    const HWND main = probe::top_level("main", nullptr, MAIN_STYLE);
    SetWindowPos(main, nullptr, 100, 100, 400, 300, SWP_NOZORDER);
    probe::dispatch_posted();
    struct Case {
        int box_x;  // the box's middle, from the window's right
        int show;   // the show command afterwards
        const char* what;
    };
    const Case cases[] = {
        {-32, SW_SHOWMAXIMIZED, "the maximise box maximises"},
        {-32, SW_SHOWNORMAL, "the same box, a restore box now, restores"},
        {-48, SW_SHOWMINIMIZED, "the minimise box minimises"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (probe::show_command(main) == SW_SHOWMINIMIZED) ShowWindow(main, SW_RESTORE);
        click(at(main, c.box_x, 13));
        probe::dispatch_posted();
        EXPECT_EQ(probe::show_command(main), c.show);
    }
    ShowWindow(main, SW_RESTORE);

    // Let go elsewhere, the close box does nothing; a greyed box never acts.
    const HWND box = probe::top_level("box", nullptr, DIALOG_STYLE | WS_MINIMIZEBOX);
    SetWindowPos(box, nullptr, 600, 100, 200, 150, SWP_NOZORDER);
    probe::dispatch_posted();
    world.ui().mouse_down(at(box, -13, 12).x, at(box, -13, 12).y);
    world.ui().mouse_up(at(box, 100, 12).x, at(box, 100, 12).y);
    click(at(box, -31, 12));
    probe::dispatch_posted();
    EXPECT_TRUE(IsWindow(box));
    EXPECT_EQ(probe::show_command(box), SW_SHOWNORMAL);

    // The close box closes the window as the system menu's Close does.
    click(at(box, -13, 12));
    probe::dispatch_posted();
    EXPECT_FALSE(IsWindow(box));
}

TEST_F(OwnFrames, WhereTheDesktopDrawsTheFramesTheLayerShowsNone)
{
    world.display().set_host_draws_frames(true);
    const HWND box = probe::top_level("box", nullptr, DIALOG_STYLE);
    SetWindowPos(box, nullptr, 600, 100, 200, 150, SWP_NOZORDER);
    probe::dispatch_posted();
    RECT client{};
    GetClientRect(box, &client);
    const gdi::Surface* picture = world.ui().window_picture(box);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, client.right);
    // A press where the close box would be reaches nothing.
    click(at(box, -13, 12));
    probe::dispatch_posted();
    EXPECT_TRUE(IsWindow(box));
}
