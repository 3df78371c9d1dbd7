// What the OS did to a window shown in an OS window of its own: moved or
// sized it, maximised, minimised or restored it, asked to close it, or gave
// it the keyboard focus. The layer's window follows.
#include "platform/backend/input.h"

#include "platform/gdi/rect.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/window_manager.h"
#include "platform/win/window_views.h"

namespace platform::input {

namespace {

win::Window* top_level(HWND window)
{
    win::Window* w = win::find(window);
    return w && !w->is_child() ? w : nullptr;
}

}  // namespace

void window_placed(HWND window, const RECT& content)
{
    using namespace win;
    Window* w = top_level(window);
    if (!w || w->show_state == ShowState::Minimised || rect_empty(content)) return;
    // The frame and caption stay around the content as the layer draws them.
    const RECT inside = content_in_window(*w);
    const RECT r{content.left - inside.left, content.top - inside.top,
                 content.right + rect_width(w->rect) - inside.right,
                 content.bottom + rect_height(w->rect) - inside.bottom};
    if (r.left == w->rect.left && r.top == w->rect.top && r.right == w->rect.right && r.bottom == w->rect.bottom)
        return;
    const RECT before = client_in_window(*w);
    if (!set_top_level_rect(*w, r)) return;
    // As on a desktop that keeps each window's picture, the window shows what
    // it drew until it paints again, even when a nested loop's default paint
    // comes first: only what the client gained is erased.
    const RECT c = client_in_window(*w);
    const RECT gainedRight{rect_width(before), 0, rect_width(c), rect_height(c)};
    const RECT gainedBelow{0, rect_height(before), rect_width(c), rect_height(c)};
    for (const RECT& gained : {gainedRight, gainedBelow})
        if (!rect_empty(gained)) invalidate(*w, &gained, true);
    invalidate(*w, nullptr, false);
    w->resized_by_os = true;
    const WPARAM kind = w->show_state == ShowState::Maximised ? 2 : 0;
    SendMessageA(window, WM_SIZE, kind, MAKELPARAM(rect_width(c), rect_height(c)));
}

void window_state(HWND window, backend::ViewState state)
{
    using namespace win;
    Window* w = top_level(window);
    if (!w || !w->visible()) return;
    switch (state) {
    case backend::ViewState::Minimised:
        if (w->show_state != ShowState::Minimised) ShowWindow(window, SW_MINIMIZE);
        break;
    case backend::ViewState::Maximised:
        if (w->show_state != ShowState::Maximised) ShowWindow(window, SW_SHOWMAXIMIZED);
        break;
    case backend::ViewState::Normal:
        if (w->show_state != ShowState::Normal) ShowWindow(window, SW_SHOWNORMAL);
        break;
    }
}

void window_close(HWND window)
{
    const win::Window* w = top_level(window);
    if (w && w->enabled()) PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void window_focused(HWND window)
{
    using namespace win;
    const Window* w = top_level(window);
    if (!w || !w->enabled() || !really_visible(*w) || desktop().active == window) return;
    activate(window, true);
}

}  // namespace platform::input
