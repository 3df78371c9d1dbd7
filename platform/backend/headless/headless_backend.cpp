// The headless backend: window pictures in memory, sound log, virtual or real clock.
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/gdi/rect.h"
#include "platform/win/clock_source.h"

namespace platform::backend {

// Keeps what a display would show as a list of ShownWindow records, topmost first, which present
// rebuilds from the layer's views while carrying earlier pictures over. The lookups by screen
// point walk that list from the front, so the first match is the topmost window. Input takes
// another path: delivered routes queue up until poll_events or wait_events runs them. When the
// queue is empty, a wait turns to the wait handler and then to the clock.
HeadlessBackend::HeadlessBackend(HeadlessClock clock, int width, int height)
    : m_clock(clock), m_width(width), m_height(height)
{
}

namespace {

// Copies area (relative to the shown part's top left, which lies at offset
// in pixels) of a view's pixels into picture.
void copy_area(gdi::Surface& picture, const gdi::Surface& pixels, POINT offset, const RECT& area)
{
    const RECT inside = rect_intersect(area, {0, 0, picture.width, picture.height});
    // Source is in the view's own pixels, picture position plus offset. With offset 8, a picture
    // 100 wide and pixels 50 wide, columns 8 to 50 are read and land in picture columns 0 to 42.
    const RECT source = rect_intersect(rect_offset(inside, offset.x, offset.y), {0, 0, pixels.width, pixels.height});
    const int width = rect_width(source);
    // A negative width would turn into a huge byte count in the cast below.
    if (width <= 0) return;
    for (int y = source.top; y < source.bottom; ++y) {
        std::memcpy(picture.row(y - offset.y) + (source.left - offset.x), pixels.row(y) + source.left,
                    sizeof(gdi::Pixel) * static_cast<std::size_t>(width));
    }
}

}  // namespace

void HeadlessBackend::present(const std::vector<WindowView>& views, const RECT& changed)
{
    ++m_presents;
    std::vector<ShownWindow> now;
    now.reserve(views.size());
    // An open menu's list lies above every window.
    std::vector<const WindowView*> order;
    // Two passes keep the views' own order within each group; the lookups by point rely on the
    // result being topmost first.
    for (const WindowView& v : views)
        if (v.drop_down) order.push_back(&v);
    for (const WindowView& v : views)
        if (!v.drop_down) order.push_back(&v);
    for (const WindowView* view : order) {
        // Handle and drop_down together are the key, so a menu's list never takes over the picture
        // of a window with the same handle.
        const auto before = std::find_if(m_windows.begin(), m_windows.end(), [&](const ShownWindow& w) {
            return w.window == view->window && w.drop_down == view->drop_down;
        });
        // Moving the old record carries its picture and its redraw flag over. Records that no view
        // matches are dropped when m_windows is replaced at the end.
        ShownWindow w = before != m_windows.end() ? std::move(*before) : ShownWindow{};
        w.window = view->window;
        w.drop_down = view->drop_down;
        w.state = view->state;
        w.title = view->title;
        // Without the desktop's frames a window is shown with the layer's.
        const bool framed = !m_host_draws_frames && !view->drop_down;
        const RECT shown = framed ? view->framed : view->content;
        const POINT offset = framed ? view->framed_offset : view->offset;
        w.frame_parts = framed ? view->frame_parts : FrameParts{};
        // An empty rectangle still gets a picture of 1 x 1.
        const int width = std::max(1, rect_width(shown));
        const int height = std::max(1, rect_height(shown));
        // A partial copy cannot fill a picture of another size. The flag stays set until a full
        // copy is made, even if the window is minimised for several presents in between.
        if (width != w.picture.width || height != w.picture.height) w.redraw = true;
        w.content = shown;
        // As an OS window does, a window the OS resized keeps its last
        // picture until the program has painted it again.
        const bool keep = view->awaiting_paint && !w.picture.pixels.empty();
        if (view->state != ViewState::Minimised && view->pixels && !keep) {
            if (w.redraw) {
                w.picture = gdi::Surface(width, height);
                copy_area(w.picture, *view->pixels, offset, {0, 0, width, height});
            } else {
                // changed is in screen coordinates, while copy_area wants them relative to the
                // shown part. With shown.left at 100, a change from 130 to 150 becomes columns 30
                // to 50.
                copy_area(w.picture, *view->pixels, offset,
                          rect_offset(rect_intersect(changed, shown), -shown.left, -shown.top));
            }
            w.redraw = false;
        } else if (keep) {
            // Changes reported while the old picture is kept are not copied, so the whole picture
            // is due afterwards.
            w.redraw = true;
        }
        now.push_back(std::move(w));
    }
    m_windows = std::move(now);
}

// The pointer leads into m_windows and is good only until the next present replaces the list.
const ShownWindow* HeadlessBackend::shown(HWND window) const
{
    for (const ShownWindow& w : m_windows)
        if (w.window == window && !w.drop_down) return &w;
    return nullptr;
}

std::optional<FrameHit> HeadlessBackend::frame_hit_at(POINT p) const
{
    for (const ShownWindow& w : m_windows) {
        if (w.state == ViewState::Minimised || !rect_contains(w.content, p)) continue;
        // A menu's list, or a window whose frame the host draws, has no layer-drawn frame to test.
        if (w.drop_down || m_host_draws_frames) return FrameHit::Inside;
        return frame_hit(w.frame_parts, rect_width(w.content), rect_height(w.content),
                         {p.x - w.content.left, p.y - w.content.top});
    }
    return std::nullopt;
}

std::optional<gdi::Pixel> HeadlessBackend::pixel_at(POINT p) const
{
    for (const ShownWindow& w : m_windows) {
        // A window that has no picture yet is passed over, and the one below it may answer.
        if (w.state == ViewState::Minimised || w.picture.pixels.empty() || !rect_contains(w.content, p)) continue;
        const int x = p.x - w.content.left;
        const int y = p.y - w.content.top;
        // A kept picture can be smaller than the window's new content: at x = 250 in a picture 200
        // wide, the search goes on to the windows below.
        if (x < w.picture.width && y < w.picture.height) return w.picture.at(x, y);
    }
    return std::nullopt;
}

void HeadlessBackend::poll_events()
{
    // Taken one at a time: routing may draw, and drawing may look for more.
    while (!m_delivered.empty()) {
        // Taken out of the queue before it runs, so a nested poll_events neither runs it twice nor
        // disturbs the function being called.
        const std::function<void()> route = std::move(m_delivered.front());
        m_delivered.pop_front();
        route();
    }
}

void HeadlessBackend::wait_events(int timeoutMs)
{
    // Events already delivered end the wait at once: the handler is not asked and the clock is not
    // moved.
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

// The screen gets the constructor's default size, 1024 x 768.
std::unique_ptr<Backend> make_headless_backend(HeadlessClock clock) { return std::make_unique<HeadlessBackend>(clock); }

HeadlessBackend* headless_backend() { return dynamic_cast<HeadlessBackend*>(&current_backend()); }

}  // namespace platform::backend
