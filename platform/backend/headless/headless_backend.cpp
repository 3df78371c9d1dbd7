// The headless backend: in-memory screen, sound log, virtual or real clock.
#include "platform/backend/headless/headless_backend.h"

#include <stdexcept>

#include "platform/win/clock_source.h"

namespace platform::backend {

HeadlessBackend::HeadlessBackend(HeadlessClock clock, int width, int height)
    : m_clock(clock), m_width(width), m_height(height)
{
}

void HeadlessBackend::present(const gdi::Surface&) { ++m_presents; }

void HeadlessBackend::poll_events()
{
    // Taken one at a time: routing may draw, and drawing may look for more.
    while (!m_delivered.empty()) {
        const std::function<void()> route = std::move(m_delivered.front());
        m_delivered.pop_front();
        route();
    }
}

void HeadlessBackend::wait_events(int timeoutMs)
{
    if (!m_delivered.empty()) {
        poll_events();
        return;
    }
    if (m_wait_handler && m_wait_handler(timeoutMs)) return;
    if (timeoutMs < 0) {
        throw std::runtime_error("headless display: the program waits for input with no timer pending, "
                                 "and nothing can give it input");
    }
    win::clock::wait_until(win::clock::now_ms() + timeoutMs);
}

void HeadlessBackend::keep_alive(int waitMs)
{
    ++m_keep_alives;
    if (waitMs > 0) win::clock::wait_until(win::clock::now_ms() + waitMs);
}

void HeadlessBackend::set_cursor(const CursorImage* cursor)
{
    if (cursor) {
        m_cursor = *cursor;
    } else {
        m_cursor.reset();
    }
}

void HeadlessBackend::set_icon(const IconImage* icon)
{
    if (icon) {
        m_icon = *icon;
    } else {
        m_icon.reset();
    }
}

std::unique_ptr<Backend> make_headless_backend(HeadlessClock clock) { return std::make_unique<HeadlessBackend>(clock); }

HeadlessBackend* headless_backend() { return dynamic_cast<HeadlessBackend*>(&current_backend()); }

}  // namespace platform::backend
