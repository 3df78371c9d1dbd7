// Timers: due times on the layer's clock that arrive as WM_TIMER, at most
// one pending message per timer.
#include <algorithm>
#include <vector>

#include "platform/layer_state.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/win/clock_source.h"
#include "platform/win/queue_internal.h"
#include "platform/win/timer.h"
#include "platform/win/window_object.h"

namespace platform::win {

namespace {

// Keeps the timers in one list on the layer state and turns due times into WM_TIMER messages.
// fire_due_timers marks due entries as pending, take_timer builds a message from the one that
// fired earliest, and next_timer_due tells how long a wait may last. No message is stored: the
// pending flag is the message, which is why a timer can have only one waiting.
constexpr UINT MINIMUM_PERIOD_MS = 10;

std::vector<Timer>& timers() { return layer_state().timers; }

}  // namespace

void kill_window_timers(HWND hwnd)
{
    auto& t = timers();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

void fire_due_timers(std::int64_t now)
{
    for (Timer& t : timers()) {
        // With a period of 100 and a due time of 1000, a call at 1350 fires once and sets the next
        // due time to 1450.
        if (t.due > now) continue;
        if (!t.pending) {
            t.pending = true;
            t.fired_at = now;
            // A timer that is still pending keeps its old number, and with it its place ahead of
            // later ones.
            t.order = ++layer_state().timer_fire_order;
        }
        // Ticks missed while the program was busy are not made up.
        t.due = now + t.period;
    }
}

std::optional<MSG> take_timer(HWND filter, bool remove)
{
    Timer* best = nullptr;
    for (Timer& t : timers()) {
        if (t.pending && matches_window_filter(t.hwnd, filter) && (!best || t.order < best->order)) best = &t;
    }
    if (!best) return std::nullopt;
    MSG m;
    m.hwnd = best->hwnd;
    m.message = WM_TIMER;
    m.wParam = best->id;
    m.lParam = 0;
    m.time = static_cast<DWORD>(best->fired_at);
    // Only the flag is cleared; the timer stays set. Without remove, the next call finds the same
    // message.
    if (remove) best->pending = false;
    return m;
}

std::optional<std::int64_t> next_timer_due(HWND filter)
{
    std::optional<std::int64_t> best;
    for (const Timer& t : timers()) {
        // A pending timer needs no wait, since take_timer can deliver it already.
        if (t.pending || !matches_window_filter(t.hwnd, filter)) continue;
        if (!best || t.due < *best) best = t.due;
    }
    return best;
}

bool any_timer_set() { return !timers().empty(); }

}  // namespace platform::win

namespace platform {

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, void*)
{
    if (!win::find(hwnd)) return 0;
    // An interval of 0 becomes 10, so a timer cannot be due again in the same millisecond.
    const UINT period = std::max(elapseMs, win::MINIMUM_PERIOD_MS);
    const std::int64_t due = win::clock::now_ms() + period;
    for (win::Timer& t : win::timers()) {
        if (t.hwnd == hwnd && t.id == id) {
            t.period = period;
            t.due = due;
            // Setting an existing timer again drops its waiting tick and starts the period afresh.
            t.pending = false;
            return id ? id : 1;
        }
    }
    win::Timer t;
    t.hwnd = hwnd;
    t.id = id;
    t.period = period;
    t.due = due;
    win::timers().push_back(t);
    // Zero means failure, so a timer with id 0 answers 1, though it is stored under 0.
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, std::uintptr_t id)
{
    auto& list = win::timers();
    auto it = std::find_if(list.begin(), list.end(), [&](const win::Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == list.end()) return FALSE;
    list.erase(it);
    return TRUE;
}

}  // namespace platform
