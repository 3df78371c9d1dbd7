// What the screen shows after painting: pictures drawn before the first
// paint, children repainting under their siblings, owned windows above their
// owner, the pointer chosen by the class of the window under the mouse, and
// drawing through a context kept while its window's pixels change or go.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/backend/input.h"
#include "platform/testing/harness.h"
#include "window_probe.h"

using namespace platform;
using platform::testing::Ui;

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF GREEN = RGB(0, 255, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);

const ResourceBundle& bundle()
{
    static const ResourceBundle b{
        {
            {1, 10, 10, 100, 60, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, "Picture", "MS Sans Serif", 8, 0,
             {{"BUTTON", "Button", 10, 50, 5, 40, 14, BS_PUSHBUTTON}, {"EDIT", "", 11, 50, 25, 40, 12, 0}}},
        },
        {},
        {{7, 3, 4, {"##", "#"}}},
        {},
        {},
    };
    return b;
}

void draw_square(HWND window)
{
    HDC dc = GetDC(window);
    HBRUSH red = CreateSolidBrush(RED);
    const RECT r{4, 4, 12, 12};
    FillRect(dc, &r, red);
    DeleteObject(red);
    ReleaseDC(window, dc);
}

bool g_draw_at_init = false;

BOOL picture_proc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG && g_draw_at_init) draw_square(dialog);
    return message == WM_INITDIALOG;
}

// Children that paint themselves in the colour their id names.
LRESULT colour_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message != WM_PAINT) return DefWindowProcA(h, message, w, l);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r;
    GetClientRect(h, &r);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetDlgCtrlID(h)));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EndPaint(h, &ps);
    return 0;
}

HWND colour_child(HWND parent, COLORREF colour, int x, DWORD extra)
{
    // Each test's world starts without the class; a second child of the same
    // world finds it registered already.
    WNDCLASSA c;
    c.lpszClassName = "colour";
    c.lpfnWndProc = &colour_proc;
    RegisterClassA(&c);
    return CreateWindowExA(0, "colour", "", WS_CHILD | WS_VISIBLE | extra, x, 10, 40, 40, parent,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(colour)), nullptr, nullptr);
}

void pump()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

COLORREF client_pixel(Ui& ui, HWND window, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    return ui.screen_pixel(p.x, p.y);
}

}  // namespace

TEST(WindowPaint, PictureDrawnBeforeTheFirstPaintSurvivesIt)
{
    for (const bool at_init : {true, false}) {
        platform::testing::Harness h;
        g_draw_at_init = at_init;
        const HWND dialog = CreateDialogParamA(make_instance(bundle()), 1, nullptr, &picture_proc, 0);
        if (!at_init) draw_square(dialog);  // right after creation, before any message
        pump();                             // the first WM_PAINT
        EXPECT_EQ(client_pixel(h.ui(), dialog, 4, 4), RED) << "drawn at init " << at_init;
        EXPECT_EQ(client_pixel(h.ui(), dialog, 11, 11), RED) << "drawn at init " << at_init;
        EXPECT_EQ(client_pixel(h.ui(), dialog, 12, 12), GetSysColor(COLOR_BTNFACE)) << "drawn at init " << at_init;
        DestroyWindow(dialog);
    }
}

TEST(WindowPaint, ChildRepaintingAloneStaysUnderTheSiblingAboveIt)
{
    platform::testing::Harness h;
    const HWND parent = probe::top_level();
    const HWND above = colour_child(parent, GREEN, 10, 0);                 // made first: on top
    const HWND below = colour_child(parent, BLUE, 30, WS_CLIPSIBLINGS);  // overlaps its right half
    pump();
    InvalidateRect(below, nullptr, FALSE);
    UpdateWindow(below);
    EXPECT_EQ(client_pixel(h.ui(), parent, 45, 30), GREEN);  // the overlap
    EXPECT_EQ(client_pixel(h.ui(), parent, 60, 30), BLUE);
    (void)above;
}

TEST(WindowPaint, OwnedWindowStaysAboveItsOwnerWhenTheOwnerIsClicked)
{
    platform::testing::Harness h;
    Ui& ui = h.ui();
    const HWND owner = probe::top_level("owner");
    const HWND owned = probe::top_level("owned", owner);
    MoveWindow(owned, 60, 60, 200, 150, TRUE);
    pump();
    ui.click_client(owner, 5, 5);
    pump();
    ASSERT_EQ(ui.active(), owner);
    const std::vector<HWND> order = ui.top_windows();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], owned);
    // Where they overlap the display shows the owned window, not the owner's red.
    const HDC dc = GetDC(owner);
    const RECT all{0, 0, 400, 400};
    const HBRUSH red = CreateSolidBrush(RED);
    FillRect(dc, &all, red);
    DeleteObject(red);
    ReleaseDC(owner, dc);
    const RECT inside = ui.client_rect(owned);
    EXPECT_EQ(ui.screen_pixel(inside.left + 5, inside.top + 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ui.screen_pixel(inside.left - 5, inside.top + 5), RED);
}

TEST(WindowPaint, PointerFollowsTheClassOfTheWindowUnderTheMouseAtTheNextMove)
{
    platform::testing::Harness h;
    Ui& ui = h.ui();
    const HINSTANCE instance = make_instance(bundle());
    const HWND dialog = CreateDialogParamA(instance, 1, nullptr, &picture_proc, 0);
    pump();
    const RECT button = ui.window_rect(GetDlgItem(dialog, 10));
    const RECT edit = ui.window_rect(GetDlgItem(dialog, 11));

    ui.move_mouse(button.left + 2, button.top + 2);
    SetClassLongA(GetDlgItem(dialog, 10), GCL_HCURSOR, reinterpret_cast<std::uintptr_t>(LoadCursorA(instance, 7)));
    EXPECT_FALSE(h.display().cursor().has_value());  // still the arrow until the mouse moves

    struct Case {
        POINT at;
        int id;
        int hot_x;  // -1: the backend's own arrow
    };
    const Case cases[] = {
        {{button.left + 3, button.top + 2}, 7, 3},
        {{edit.left + 2, edit.top + 2}, IDC_IBEAM, 4},
        {{ui.client_rect(dialog).left + 2, ui.client_rect(dialog).top + 2}, IDC_ARROW, -1},
    };
    for (const Case& c : cases) {
        ui.move_mouse(c.at.x, c.at.y);
        EXPECT_EQ(ui.current_pointer_id(), c.id);
        const auto& shown = h.display().cursor();
        ASSERT_EQ(shown.has_value(), c.hot_x >= 0) << "pointer " << c.id;
        if (shown) {
            EXPECT_EQ(shown->hotX, c.hot_x) << "pointer " << c.id;
        }
    }
}

TEST(WindowPaint, ContextKeptAcrossNewPixelsDrawsIntoThemAndOneOfAGoneWindowDrawsNothing)
{
    platform::testing::Harness h;
    const HWND w = probe::top_level("main", nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX);
    ShowWindow(w, SW_SHOWMAXIMIZED);
    HBRUSH red = CreateSolidBrush(RED);
    const RECT square{4, 4, 12, 12};

    // A screen resize gives the maximised window new pixels while the
    // program holds its context.
    HDC dc = GetDC(w);
    input::resize_screen(800, 600);
    EXPECT_TRUE(FillRect(dc, &square, red));
    ReleaseDC(w, dc);
    EXPECT_EQ(client_pixel(h.ui(), w, 5, 5), RED);

    dc = GetDC(w);
    DestroyWindow(w);
    EXPECT_TRUE(FillRect(dc, &square, red));  // nothing to draw on, and no harm done
    ReleaseDC(w, dc);
    DeleteObject(red);
}
