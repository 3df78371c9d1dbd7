// Windows shown in OS windows of their own: what a backend that shows
// windows apart is given of each, and the layer's windows following what the
// OS does to them (placement, show state, close button, focus).
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "platform/win/window_views.h"
#include "window_probe.h"

using namespace platform;

namespace {

// Checks both directions of the link between the layer's windows and OS windows. Outwards,
// window_views describes the shown windows for a backend; inwards, the input functions report that
// the OS placed, minimised, closed or focused one. The tests create windows through the probe,
// feed in such events and read the effect from ordinary window calls and the probe's message log.
// Content rectangles are client areas in screen coordinates, without caption or frame.
constexpr DWORD MAIN_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

bool same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each match adds 1 to the sum. The count covers whatever the log holds at that moment, so a
// caller interested in one step takes the difference before and after it.
int count(HWND w, UINT message)
{
    int n = 0;
    for (const auto& r : probe::log()) n += r.hwnd == w && r.message == message;
    return n;
}

using OsWindows = probe::FreshWorld;

}  // namespace

TEST_F(OsWindows, ViewsShowEachWindowBelowItsCaptionTopmostFirst)
{
    const HWND main = probe::top_level("Main", nullptr, MAIN_STYLE);
    const HWND box = probe::top_level("Box", main);
    const HWND hidden = probe::top_level("Hidden");
    ShowWindow(hidden, SW_HIDE);
    ShowWindow(main, SW_SHOWMINIMIZED);
    // The box is shown after its owner is minimised, and it is expected to be the active window
    // and first in the list.
    ShowWindow(box, SW_SHOWNORMAL);
    const gdi::Surface list(30, 40);
    const auto views = win::window_views(&list, {5, 6}, main);

    // The hidden window gets no view. The three are the box, its minimised owner and, after the
    // windows, the drop-down list.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].window, box);
    EXPECT_EQ(views[0].owner, main);
    EXPECT_TRUE(views[0].active);
    EXPECT_FALSE(views[0].resizable);
    EXPECT_EQ(views[0].title, "Box");
    RECT client{};
    GetClientRect(box, &client);
    POINT origin{0, 0};
    ClientToScreen(box, &origin);
    EXPECT_TRUE(same(views[0].content, {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}));
    RECT frame{};
    GetWindowRect(box, &frame);
    // The pixels cover the whole frame, caption included, and the offset says where in them the
    // client area starts.
    EXPECT_EQ(views[0].offset.x, origin.x - frame.left);
    EXPECT_EQ(views[0].offset.y, origin.y - frame.top);
    EXPECT_EQ(views[0].pixels->width, frame.right - frame.left);

    EXPECT_EQ(views[1].window, main);
    EXPECT_EQ(views[1].state, backend::ViewState::Minimised);
    EXPECT_TRUE(views[1].resizable);
    EXPECT_FALSE(views[1].active);

    EXPECT_TRUE(views[2].drop_down);
    EXPECT_EQ(views[2].owner, main);
    // The view points at the caller's own surface, so that surface must outlive the views.
    EXPECT_EQ(views[2].pixels, &list);
    // The list is 30 by 40 pixels and sits at (5,6), so it ends at (35,46).
    EXPECT_TRUE(same(views[2].content, {5, 6, 35, 46}));
}

TEST_F(OsWindows, TheWindowFollowsWhereAndHowTheOsShowsIt)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    // A client rectangle starts at zero, so its right and bottom are the width and height, which
    // are added to the origin in screen coordinates.
    const auto client_on_screen = [w] {
        RECT c{};
        GetClientRect(w, &c);
        POINT o{0, 0};
        ClientToScreen(w, &o);
        return RECT{o.x, o.y, o.x + c.right, o.y + c.bottom};
    };
    // A Place step uses content and a State step uses state; the other fields are what is expected
    // afterwards.
    struct Step {
        enum { Place, State } kind;
        RECT content;
        backend::ViewState state;
        RECT client;  // where the client area is afterwards
        int show;
        int sizes;    // WM_SIZE messages the step sends
    };
    const RECT first{300, 200, 500, 350};
    const RECT moved{310, 210, 510, 360};
    const RECT maximised{0, 12, 1024, 768};
    // The order matters, as each step starts from what the one before left. The first two
    // placements are both 200 by 150, so the second sends no WM_SIZE. The last step returns to
    // moved, the latest placement made in the normal state: neither the maximised rectangle nor
    // the one reported while minimised may replace it.
    const Step steps[] = {
        {Step::Place, first, {}, first, SW_SHOWNORMAL, 1},
        {Step::Place, moved, {}, moved, SW_SHOWNORMAL, 0},  // moved only: same size
        {Step::State, {}, backend::ViewState::Maximised, {}, SW_SHOWMAXIMIZED, 1},
        {Step::Place, maximised, {}, maximised, SW_SHOWMAXIMIZED, 1},  // the manager's maximised size
        {Step::State, {}, backend::ViewState::Minimised, maximised, SW_SHOWMINIMIZED, 1},
        {Step::Place, first, {}, maximised, SW_SHOWMINIMIZED, 0},  // not while minimised
        {Step::State, {}, backend::ViewState::Normal, moved, SW_SHOWNORMAL, 1},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        const int before = count(w, WM_SIZE);
        if (s.kind == Step::Place) {
            input::window_placed(w, s.content);
        } else {
            input::window_state(w, s.state);
        }
        EXPECT_EQ(probe::show_command(w), s.show);
        // The client area is not compared while minimised, nor right after the change to
        // maximised, because its size arrives only with the placement that follows.
        if (s.show != SW_SHOWMINIMIZED && !(s.kind == Step::State && s.state == backend::ViewState::Maximised)) {
            EXPECT_TRUE(same(client_on_screen(), s.client));
        }
        EXPECT_EQ(count(w, WM_SIZE) - before, s.sizes);
    }
}

TEST_F(OsWindows, AWindowTheOsResizedKeepsItsPictureAndErasesOnlyWhatItGained)
{
    const HWND w = probe::top_level("main", nullptr, MAIN_STYLE);
    // Paints left over from creating the window are handled first, so that a later awaiting_paint
    // comes from the resize alone.
    probe::dispatch_posted();
    const auto awaiting_paint = [w] {
        for (const backend::WindowView& v : win::window_views(nullptr, {}, nullptr))
            if (v.window == w) return v.awaiting_paint;
        return false;
    };
    const COLORREF green = RGB(73, 196, 0);
    RECT client{};
    GetClientRect(w, &client);
    const HDC dc = GetDC(w);
    const HBRUSH brush = CreateSolidBrush(green);
    // Green stands for the program's picture: a pixel that was erased would show the button face
    // colour instead.
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(w, dc);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    ASSERT_FALSE(awaiting_paint());

    // A window manager's maximised size: one pixel shorter, twenty wider.
    input::window_placed(w, {origin.x, origin.y, origin.x + client.right + 20, origin.y + client.bottom - 1});
    EXPECT_TRUE(awaiting_paint()) << "the OS window would show the new pixels before the program painted them";
    // A nested loop's default paint validates the window without the program.
    probe::dispatch_posted();
    EXPECT_FALSE(awaiting_paint());
    const HDC after = GetDC(w);
    EXPECT_EQ(GetPixel(after, 0, 0), green);
    // The window lost one row, so client.bottom - 2 is now its last row, and this is the bottom
    // right pixel of the picture that was kept.
    EXPECT_EQ(GetPixel(after, client.right - 1, client.bottom - 2), green) << "the kept picture was erased";
    // Five pixels past the old right edge lies inside the twenty that were gained.
    EXPECT_EQ(GetPixel(after, client.right + 5, 5), GetSysColor(COLOR_BTNFACE)) << "the gained strip is not erased";
    ReleaseDC(w, after);
}

TEST_F(OsWindows, CloseAndFocusReachOnlyEnabledWindows)
{
    const HWND main = probe::top_level("main");
    const HWND box = probe::top_level("box", main);
    // Disabling the owner by hand puts it in the state it has while a modal box is open.
    EnableWindow(main, FALSE);
    ASSERT_EQ(GetActiveWindow(), box);

    // A modal box's owner neither closes nor takes the activation.
    input::window_close(main);
    input::window_focused(main);
    probe::dispatch_posted();
    // Posted messages have been dispatched by now, so a count of zero means the close was refused
    // and is not still waiting.
    EXPECT_EQ(count(main, WM_CLOSE), 0);
    EXPECT_EQ(GetActiveWindow(), box);

    // The box closes as its system menu's Close does.
    input::window_close(box);
    probe::dispatch_posted();
    EXPECT_EQ(count(box, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(box));

    // With the owner enabled again, the same focus report now activates it, which shows that the
    // disabled state was what held it back before.
    EnableWindow(main, TRUE);
    const HWND other = probe::top_level("other");
    ASSERT_EQ(GetActiveWindow(), other);
    input::window_focused(main);
    EXPECT_EQ(GetActiveWindow(), main);
}
