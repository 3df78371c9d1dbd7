// The test driver's steps, run at the program's waits.
#include "platform/testing/driver.h"

#include <sstream>

#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/window_object.h"

namespace platform::testing {

// Keeps a queue of steps and plays them from on_wait(), at most one at each call. An entry without
// a condition is ready at once, and one without a step only holds the queue until its condition is
// true. Only the front entry is tested, so a later one cannot overtake it even if its own
// condition already holds. When waiting can lead nowhere, fail() throws with a description of the
// windows on screen.
Driver::Driver() : m_ui(*this) {}

void Driver::then(Step step, std::string what, Where where)
{
    m_steps.push_back({nullptr, std::move(step), std::move(what), where});
}

void Driver::when(Condition condition, Step step, std::string what, Where where)
{
    m_steps.push_back({std::move(condition), std::move(step), std::move(what), where});
}

void Driver::until(Condition condition, std::string what, Where where)
{
    when(std::move(condition), nullptr, std::move(what), where);
}

void Driver::then_first(Step step, std::string what, Where where)
{
    m_steps.push_front({nullptr, std::move(step), std::move(what), where});
}

std::string Driver::describe_screen() const
{
    std::ostringstream out;
    out << "windows on screen, topmost first:";
    bool any = false;
    for (HWND h : win::desktop().z_order) {
        const win::Window* w = win::find(h);
        if (!w || !w->visible()) continue;
        any = true;
        out << " [\"" << w->text << "\"";
        if (w->template_id) out << " dialog " << w->template_id;
        if (!w->enabled()) out << " disabled";
        if (win::desktop().active == h) out << " active";
        out << "]";
    }
    if (!any) out << " none";
    return out.str();
}

void Driver::fail(const std::string& why) const
{
    std::ostringstream out;
    out << "test driver, after " << m_steps_done << " step(s) at " << win::clock::now_ms() << " ms: " << why << "; "
        << describe_screen();
    throw DriverFailure(out.str());
}

// True when an entry was completed, false when the program should go on waiting for its timers. A
// negative timeout means that no timer is pending, so an unmet condition fails at once instead of
// running into the limit.
bool Driver::on_wait(int timeoutMs)
{
    const std::int64_t now = win::clock::now_ms();
    const bool over_limit = now - m_last_step_ms > limit_ms;
    if (m_steps.empty()) {
        if (timeoutMs < 0) fail("the program waits for input and no step is left");
        if (over_limit) fail("no step is left and only timers have fired for " + std::to_string(limit_ms / 1000) + " s");
        return false;
    }
    Entry& next = m_steps.front();
    if (next.condition && !next.condition(m_ui)) {
        const std::string what = next.what.empty() ? std::string("a condition") : "\"" + next.what + "\"";
        if (timeoutMs < 0) fail("waiting for " + what + ", but the program waits with no timer pending");
        if (over_limit) fail("gave up waiting for " + what + " after " + std::to_string(limit_ms / 1000) + " s");
        return false;
    }
    // Taken off the queue before it runs: the step may call then_first(), and a later pop_front()
    // would then remove the new entry instead of this one.
    Entry entry = std::move(next);
    m_steps.pop_front();
    if (entry.step) entry.step(m_ui);
    ++m_steps_done;
    // The clock is read again so that time passing inside the step does not count towards the
    // limit.
    m_last_step_ms = win::clock::now_ms();
    return true;
}

}  // namespace platform::testing
