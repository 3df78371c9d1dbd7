// The backend without a display, for tests and tools: the screen stays in
// memory (and can be saved as PNG), sounds are logged, and whenever the
// program waits for input a test driver may answer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace platform::backend {

enum class HeadlessClock { Virtual, Real };

class HeadlessBackend final : public Backend {
public:
    // Called when the program would wait; timeoutMs is -1 when no timer of
    // the waiting loop is due. Returns true when it fed input (or did
    // anything else that calls for another look at the queue).
    using WaitHandler = std::function<bool(int timeoutMs)>;

    explicit HeadlessBackend(HeadlessClock clock = HeadlessClock::Virtual, int width = 1024, int height = 768);

    int screen_width() const override { return m_width; }
    int screen_height() const override { return m_height; }
    void present(const gdi::Surface& screen) override;
    // Routes the events delivered since the last look, in order.
    void poll_events() override;
    // Routes delivered events, else lets the wait handler answer; without an
    // answer the clock runs to the timeout. Waiting with no timeout and no
    // answer fails with an exception: no input can ever come.
    void wait_events(int timeoutMs) override;
    // Lets the clock run waitMs; delivered events stay where they are.
    void keep_alive(int waitMs) override;
    void set_title(const std::string& title) override { m_title = title; }
    void set_cursor(const CursorImage* cursor) override;
    void set_icon(const IconImage* icon) override;
    void play_sound(const std::string& path) override { m_sounds.push_back(path); }
    bool uses_virtual_clock() const override { return m_clock == HeadlessClock::Virtual; }

    void set_wait_handler(WaitHandler handler) { m_wait_handler = std::move(handler); }
    // An OS event arriving now, while the program may be busy: route (calls
    // into platform/backend/input.h) runs at the layer's next look at its queue.
    void deliver(std::function<void()> route) { m_delivered.push_back(std::move(route)); }
    const std::string& title() const { return m_title; }
    // Every path given to play_sound, in order ("" for a stop).
    const std::vector<std::string>& sound_log() const { return m_sounds; }
    const std::optional<CursorImage>& cursor() const { return m_cursor; }
    const std::optional<IconImage>& icon() const { return m_icon; }
    int present_count() const { return m_presents; }
    int keep_alive_count() const { return m_keep_alives; }

private:
    HeadlessClock m_clock;
    int m_width;
    int m_height;
    WaitHandler m_wait_handler;
    std::string m_title;
    std::vector<std::string> m_sounds;
    std::optional<CursorImage> m_cursor;
    std::optional<IconImage> m_icon;
    int m_presents = 0;
    int m_keep_alives = 0;
    std::deque<std::function<void()>> m_delivered;
};

std::unique_ptr<Backend> make_headless_backend(HeadlessClock clock = HeadlessClock::Virtual);
// The installed backend when it is the headless one, else null.
HeadlessBackend* headless_backend();

}  // namespace platform::backend
