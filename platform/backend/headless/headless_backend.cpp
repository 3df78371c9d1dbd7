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

void HeadlessBackend::wait_events(int timeoutMs)
{
    if (m_wait_handler && m_wait_handler(timeoutMs)) return;
    if (timeoutMs < 0) {
        throw std::runtime_error("headless display: the program waits for input with no timer pending, "
                                 "and nothing can give it input");
    }
    win::clock::wait_until(win::clock::now_ms() + timeoutMs);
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
