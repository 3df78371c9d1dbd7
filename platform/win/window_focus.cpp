// Activation, z-order of top-level windows (owned windows stay above their
// owner), keyboard focus, mouse capture and enabling.
#include <algorithm>

#include "platform/access/layer_events.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Keeps the desktop's shared record of z-order, active window, focus and capture in step with the
// messages that report changes to it. Activation raises the window with those it owns, records it
// as active, sends WM_ACTIVATE to the old and then the new window, and may restore focus through
// SetFocus. SetFocus in turn activates the top-level window, but without restoring focus, so the
// two don't call each other in circles. Handlers may destroy windows or move focus, so state is
// recorded before messages go out and handles are looked up again afterwards.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

// Follows the owner chain upwards, so indirect ownership counts: with a tool owned by a dialog
// owned by a main window, the main window is found at the second step. A window doesn't own
// itself.
bool owned_by(HWND window, HWND owner)
{
    for (const Window* w = find(window); w && w->owner; w = find(w->owner)) {
        if (w->owner == owner) return true;
    }
    return false;
}

// Accepts null, so callers can pass the result of find directly.
bool can_be_active(const Window* w)
{
    return w && !w->destroying && w->visible() && w->enabled() && w->show_state != ShowState::Minimised;
}

}  // namespace

// Splits the z-order into the window with all it owns and the rest, keeping the order inside both
// parts. With D owned by M, raising M turns A, D, B, M into D, M, A, B.
void raise_with_owned(HWND topLevel)
{
    auto& z = desktop().z_order;
    std::vector<HWND> group;
    std::vector<HWND> rest;
    for (HWND h : z) {
        (h == topLevel || owned_by(h, topLevel) ? group : rest).push_back(h);
    }
    if (group.empty()) return;
    group.insert(group.end(), rest.begin(), rest.end());
    if (group == z) return;
    z = std::move(group);
    // Any window may have been covered or uncovered by the new order, so all their areas are
    // redrawn.
    for (HWND h : z) {
        if (const Window* w = find(h)) mark_screen_dirty(w->rect);
    }
}

void activate(HWND topLevel, bool restoreFocus)
{
    Window* w = find(topLevel);
    if (!w || w->is_child()) return;
    raise_with_owned(topLevel);
    Desktop& d = desktop();
    if (d.active != topLevel) {
        const HWND old = d.active;
        // Set before the messages, so a handler that calls GetActiveWindow already gets the new
        // window.
        d.active = topLevel;
        if (find(old)) {
            refresh_nonclient(old);
            SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(topLevel));
            if (find(old)) access::raise_for_window(access::EventKind::WindowDeactivated, old);
        }
        refresh_nonclient(topLevel);
        SendMessageA(topLevel, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
        // A window activated before it is shown is told of when it shows.
        if (d.active == topLevel && really_visible(*find(topLevel)))
            access::raise_for_window(access::EventKind::WindowActivated, topLevel);
    }
    // A WM_ACTIVATE handler may have activated another window, whose focus must then be left
    // alone.
    if (!restoreFocus || d.active != topLevel) return;
    if (is_same_or_descendant(topLevel, d.focus)) return;
    // The earlier pointer may be stale after the messages.
    w = find(topLevel);
    if (!w) return;
    // last_focus may be null, destroyed or no longer inside this window; the window itself then
    // takes the focus.
    const HWND target = is_same_or_descendant(topLevel, w->last_focus) ? w->last_focus : topLevel;
    SetFocus(target);
}

void activate_next(HWND preferredOwner)
{
    Desktop& d = desktop();
    if (can_be_active(find(preferredOwner))) {
        activate(preferredOwner, true);
        return;
    }
    // Topmost first. The return must directly follow activate, which rewrites the z-order this
    // loop runs over.
    for (HWND h : d.z_order) {
        if (can_be_active(find(h))) {
            activate(h, true);
            return;
        }
    }
    d.active = nullptr;
    if (d.focus) SetFocus(nullptr);
}

void deactivate(HWND topLevel, HWND owner)
{
    Desktop& d = desktop();
    if (d.active != topLevel) return;
    // Cleared first, so activate finds no old window and sends this one no WM_ACTIVATE.
    d.active = nullptr;
    if (find(topLevel)) access::raise_for_window(access::EventKind::WindowDeactivated, topLevel);
    activate_next(owner);
}

}  // namespace platform::win

namespace platform {

HWND SetFocus(HWND hwnd)
{
    win::Desktop& d = win::desktop();
    const HWND old = d.focus;
    if (!hwnd) {
        d.focus = nullptr;
        if (win::find(old)) SendMessageA(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    win::Window* w = win::find(hwnd);
    // A dead handle leaves the present focus untouched.
    if (!w) return nullptr;
    win::Window* top = win::top_level_of(w);
    if (top->handle != d.active) win::activate(top->handle, false);
    // The activation messages may have destroyed the window.
    if (!win::find(hwnd)) return old;
    top->last_focus = hwnd;
    if (old == hwnd) return old;
    d.focus = hwnd;
    if (win::find(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // A WM_KILLFOCUS handler may have moved the focus on; the window is then not told that it
    // gained it.
    if (d.focus == hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    if (d.focus == hwnd && win::really_visible(*win::find(hwnd)))
        access::raise_for_window(access::EventKind::FocusMoved, hwnd);
    return old;
}

HWND GetFocus() { return win::find(win::desktop().focus) ? win::desktop().focus : nullptr; }

HWND GetActiveWindow() { return win::find(win::desktop().active) ? win::desktop().active : nullptr; }

HWND SetCapture(HWND hwnd)
{
    win::Desktop& d = win::desktop();
    const HWND old = win::find(d.capture) ? d.capture : nullptr;
    // A null or dead handle leaves the capture as it is; ReleaseCapture is what clears it.
    if (win::find(hwnd)) d.capture = hwnd;
    return old;
}

BOOL ReleaseCapture()
{
    win::desktop().capture = nullptr;
    return TRUE;
}

HWND GetCapture() { return win::find(win::desktop().capture) ? win::desktop().capture : nullptr; }

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    // The result tells the state before the call: TRUE when the window was disabled.
    const BOOL was_disabled = w->enabled() ? FALSE : TRUE;
    if (static_cast<bool>(enable) == w->enabled()) return was_disabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        win::Desktop& d = win::desktop();
        // Only a child gives up the focus on being disabled, to its top-level window. A disabled
        // top-level window keeps it.
        if (w->is_child() && win::is_same_or_descendant(hwnd, d.focus)) {
            SetFocus(win::top_level_of(w)->handle);
        }
        if (win::desktop().capture == hwnd) win::desktop().capture = nullptr;
    }
    SendMessageA(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    access::raise_for_window(access::EventKind::StateChanged, hwnd);
    if (win::Window* again = win::find(hwnd); again && again->is_child()) InvalidateRect(hwnd, nullptr, FALSE);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    return w && w->enabled() ? TRUE : FALSE;
}

}  // namespace platform
