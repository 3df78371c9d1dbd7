// The one message queue: posting, sending, retrieval with window and range
// filters, dispatching and translating keys into characters.
#include <cctype>
#include <deque>

#include "platform/backend/backend.h"
#include "platform/layer_state.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/keyboard_state.h"
#include "platform/win/queue_internal.h"
#include "platform/win/screen.h"
#include "platform/win/termination.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Holds posted messages, input and WM_QUIT. WM_PAINT and WM_TIMER are normally not stored here;
// retrieve() makes them up when the queue has nothing that fits.
std::deque<MSG>& queue() { return layer_state().messages; }

MSG make_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = static_cast<DWORD>(clock::now_ms());
    m.pt = desktop().pointer;
    return m;
}

// A range of 0 to 0 means no filter. Otherwise both ends are included.
bool in_range(UINT message, UINT min, UINT max) { return (min == 0 && max == 0) || (message >= min && message <= max); }

// The first window, parents before children and the topmost first, that has
// something to paint and lies in the filter.
HWND window_to_paint(HWND filter)
{
    std::vector<HWND> pending(desktop().z_order.begin(), desktop().z_order.end());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Window* w = find(pending[i]);
        // A hidden or minimised window is skipped before its children are added, so nothing below
        // it is painted either.
        if (!w || !w->visible() || w->show_state == ShowState::Minimised) continue;
        if (w->has_invalid && matches_window_filter(w->handle, filter)) return w->handle;
        // Inserting the children right behind their parent gives a depth-first walk: from [A, B],
        // where A has children a1 and a2, the list becomes [A, a1, a2, B].
        pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(i) + 1, w->children.begin(), w->children.end());
    }
    return nullptr;
}

// Looks for the next message in a fixed order: the queue, then painting, then timers. Paint and
// timer messages therefore wait while a queued message passes the filters.
bool retrieve(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    fire_due_timers(clock::now_ms());
    auto& q = queue();
    for (auto it = q.begin(); it != q.end(); ++it) {
        const bool quit = it->message == WM_QUIT;
        if (!in_range(it->message, min, max)) continue;
        // WM_QUIT belongs to no window, so the window filter is not applied to it. The range
        // filter above still is.
        if (!quit && !matches_window_filter(it->hwnd, filter)) continue;
        *out = *it;
        if (remove) {
            q.erase(it);
            // Key state changes when a key message is taken, not when it arrives, so GetKeyState()
            // agrees with the messages the program has seen. Peeking without removal leaves it
            // alone. It reads from out because the erase has made the iterator invalid.
            apply_key_message(out->message, out->wParam, out->lParam);
        }
        return true;
    }
    if (in_range(WM_PAINT, min, max)) {
        // The paint message is made from the window's invalid mark, which is not cleared here,
        // even with remove set. It comes back on each call until something else clears the mark.
        if (HWND h = window_to_paint(filter)) {
            *out = make_message(h, WM_PAINT, 0, 0);
            return true;
        }
    }
    if (in_range(WM_TIMER, min, max)) {
        if (auto timer = take_timer(filter, remove)) {
            *out = *timer;
            out->pt = desktop().pointer;
            return true;
        }
    }
    return false;
}

}  // namespace

bool matches_window_filter(HWND hwnd, HWND filter) { return !filter || is_same_or_descendant(filter, hwnd); }

// Adds an input message, merging a mouse movement into the last entry if that is a movement of the
// same window. Moves, click, moves leaves one move on each side of the click, so the click keeps
// its place.
void post_input(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& q = queue();
    if (message == WM_MOUSEMOVE && !q.empty() && q.back().message == WM_MOUSEMOVE && q.back().hwnd == hwnd) {
        q.back() = make_message(hwnd, message, wParam, lParam);
        return;
    }
    q.push_back(make_message(hwnd, message, wParam, lParam));
}

// Puts a message ahead of everything waiting. TranslateMessage() relies on it to deliver a
// character directly after its key press, before keys typed later.
void post_front(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    queue().push_front(make_message(hwnd, message, wParam, lParam));
}

// Removes only messages for exactly this window; those of its children and WM_QUIT, which has a
// null window, stay.
void purge_window_messages(HWND hwnd)
{
    auto& q = queue();
    std::erase_if(q, [&](const MSG& m) { return m.hwnd == hwnd; });
}

}  // namespace platform::win

namespace platform {

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unlike SendMessageA(), which answers 0, a post to an unknown window is refused with FALSE
    // and leaves the queue as it was.
    if (!win::find(hwnd)) return FALSE;
    win::queue().push_back(win::make_message(hwnd, message, wParam, lParam));
    return TRUE;
}

// Calls the window procedure directly, without the queue, and returns its result. An unknown
// window or one without a procedure gives 0, which a caller can't tell from a real result of 0.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const win::Window* w = win::find(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    // Goes to the back of the queue, so messages posted earlier are still delivered first.
    win::queue().push_back(win::make_message(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0));
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    MSG scratch;
    if (!msg) msg = &scratch;
    auto& backend = backend::current_backend();
    win::desktop().loop_window = hwnd;
    for (;;) {
        // Tested on every round, because the window may disappear while this call waits, and then
        // no message for it would ever end the loop. The result is 0 as for WM_QUIT, but with an
        // empty message.
        if (hwnd && !win::find(hwnd)) {
            *msg = MSG{};
            return 0;
        }
        backend.poll_events();
        win::end_if_termination_requested();
        if (win::retrieve(msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? 0 : 1;
        // The screen is brought up to date only once no message fits, just before waiting, so a
        // burst of messages shares one update.
        win::present_screen();
        std::optional<std::int64_t> due;
        // A timer counts only if its message could be returned. Otherwise an overdue timer outside
        // the range would give a timeout of 0 on every round and keep the loop spinning.
        if (win::in_range(WM_TIMER, filterMin, filterMax)) due = win::next_timer_due(hwnd);
        const std::int64_t now = win::clock::now_ms();
        // With a timer due at 1500 and the clock at 1480 the wait is 20 ms; an overdue timer gives
        // 0. Without a timer the value is -1.
        const int timeout = due ? static_cast<int>(std::max<std::int64_t>(0, *due - now)) : -1;
        backend.wait_events(timeout);
    }
}

// Makes a single attempt and returns at once. Unlike GetMessageA() it reports WM_QUIT as TRUE, so
// callers have to look at the message itself.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    MSG scratch;
    if (!msg) msg = &scratch;
    backend::current_backend().poll_events();
    win::end_if_termination_requested();
    return win::retrieve(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

// Handles Backspace, Tab, Escape and Enter, and letters and digits pressed with Alt. For any other
// key it returns FALSE and posts nothing.
BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || !win::find(msg->hwnd)) return FALSE;
    const int vk = static_cast<int>(msg->wParam);
    if (msg->message == WM_KEYDOWN) {
        int ch = 0;
        if (vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE) ch = vk;
        // Enter gives carriage return (13), and line feed (10) while Ctrl is held.
        if (vk == VK_RETURN) ch = (GetKeyState(VK_CONTROL) & 0x8000) ? 10 : 13;
        if (!ch) return FALSE;
        win::post_front(msg->hwnd, WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
        return TRUE;
    }
    if (msg->message == WM_SYSKEYDOWN && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) {
        // Alt+F arrives as key code 'F' (70) and is posted as 'f' (102).
        win::post_front(msg->hwnd, WM_SYSCHAR, static_cast<WPARAM>(std::tolower(vk)), msg->lParam);
        return TRUE;
    }
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg) return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

}  // namespace platform
