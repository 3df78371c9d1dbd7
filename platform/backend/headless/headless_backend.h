// The backend without a display, for tests and tools: each top-level window
// is shown apart, as under SDL, as a picture in memory (which can be saved as
// PNG); sounds are logged, and whenever the program waits for input a test
// driver may answer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/frame_hit.h"

namespace platform::backend {

enum class HeadlessClock { Virtual, Real };

// A window as the headless display shows it: where its menu bar and client
// area (with the layer's frame and caption, where the host draws none) lie
// on the screen, and their picture as last presented.
struct ShownWindow {
    HWND window = nullptr;
    RECT content{};
    FrameParts frame_parts;  // where the host draws no frames
    ViewState state = ViewState::Normal;
    bool drop_down = false;
    std::string title;
    gdi::Surface picture;
    bool redraw = true;  // every pixel is due at the next present
};

class HeadlessBackend final : public Backend {
public:
    // Called when the program would wait; timeoutMs is -1 when no timer of
    // the waiting loop is due. Returns true when it fed input (or did
    // anything else that calls for another look at the queue).
    using WaitHandler = std::function<bool(int timeoutMs)>;

    explicit HeadlessBackend(HeadlessClock clock = HeadlessClock::Virtual, int width = 1024, int height = 768);

    int screen_width() const override { return m_width; }
    int screen_height() const override { return m_height; }
    // Keeps a picture of each window, updated where it changed.
    void present(const std::vector<WindowView>& views, const RECT& changed) override;
    // Routes the events delivered since the last look, in order.
    void poll_events() override;
    // Routes delivered events, else lets the wait handler answer; without an
    // answer the clock runs to the timeout. Waiting with no timeout and no
    // answer fails with an exception: no input can ever come.
    void wait_events(int timeoutMs) override;
    // Lets the clock run waitMs; delivered events stay where they are.
    void keep_alive(int waitMs) override;
    void set_cursor(const CursorImage* cursor) override;
    void set_icon(const IconImage* icon) override;
    void play_sound(const std::string& path) override { m_sounds.push_back(path); }
    // Logs the path; no program is started. Answers as set_opening_works says.
    bool open_document(const std::string& path) override
    {
        m_opened.push_back(path);
        return m_opening_works;
    }
    bool uses_virtual_clock() const override { return m_clock == HeadlessClock::Virtual; }
    bool shows_frame(HWND) const override { return !m_host_draws_frames; }

    // Whether the host draws the windows' frames and captions, as X11 window
    // managers do (the default); without, as on a Wayland compositor that
    // offers none, every window is shown framed as the layer draws it.
    // Set before the windows are shown.
    void set_host_draws_frames(bool draws) { m_host_draws_frames = draws; }
    // What the host does with a press at the screen point: the topmost shown
    // window's answer; none where no window is.
    std::optional<FrameHit> frame_hit_at(POINT p) const;

    void set_wait_handler(WaitHandler handler) { m_wait_handler = std::move(handler); }
    // An OS event arriving now, while the program may be busy: route (calls
    // into platform/backend/input.h) runs at the layer's next look at its queue.
    void deliver(std::function<void()> route) { m_delivered.push_back(std::move(route)); }
    // The shown windows, topmost first (an open menu's list before all).
    const std::vector<ShownWindow>& windows() const { return m_windows; }
    const ShownWindow* shown(HWND window) const;
    // The pixel of the topmost window (not minimised) whose picture covers
    // the screen point; none where no window is.
    std::optional<gdi::Pixel> pixel_at(POINT p) const;
    // Every path given to play_sound, in order ("" for a stop).
    const std::vector<std::string>& sound_log() const { return m_sounds; }
    // Every path given to open_document, in order.
    const std::vector<std::string>& opened_log() const { return m_opened; }
    // Whether open_document reports a started program (a desktop without one: false).
    void set_opening_works(bool works) { m_opening_works = works; }
    const std::optional<CursorImage>& cursor() const { return m_cursor; }
    const std::optional<IconImage>& icon() const { return m_icon; }
    int present_count() const { return m_presents; }
    int keep_alive_count() const { return m_keep_alives; }

private:
    HeadlessClock m_clock;
    int m_width;
    int m_height;
    WaitHandler m_wait_handler;
    std::vector<ShownWindow> m_windows;
    std::vector<std::string> m_sounds;
    std::vector<std::string> m_opened;
    bool m_opening_works = true;
    bool m_host_draws_frames = true;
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
