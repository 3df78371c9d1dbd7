// The main context stays the program thread's own (acquired once): the
// watcher only gets a copy of its descriptors for each wait, and one wake
// per wait at most, so a descriptor left ready cannot make it spin.
#include "platform/backend/sdl/atk/glib_pump.h"

#include <glib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::backend::atk {
namespace {

// Enough for atk-bridge's two connections and GLib's own wake-up descriptor.
constexpr int first_room = 8;
// Dispatches at one wait at most: a source that stays ready cannot hold the program.
constexpr int most_dispatches = 64;

// An eventfd's counter raised, and read back to zero. A full counter (never
// the case: the watcher reads it at each wake) or an empty one needs nothing.
void bump(int fd)
{
    const std::uint64_t one = 1;
    const ssize_t written = write(fd, &one, sizeof one);
    static_cast<void>(written);
}
void drain(int fd)
{
    std::uint64_t count = 0;
    const ssize_t got = read(fd, &count, sizeof count);
    static_cast<void>(got);
}

}  // namespace

GlibPump::GlibPump(std::function<void()> wake) : m_wake(std::move(wake))
{
    g_main_context_acquire(g_main_context_default());
    m_cancel = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_cancel >= 0) m_watcher = std::thread([this] { run(); });
}

GlibPump::~GlibPump()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        bump(m_cancel);
    }
    m_changed.notify_all();
    if (m_watcher.joinable()) m_watcher.join();
    if (m_cancel >= 0) close(m_cancel);
    g_main_context_release(g_main_context_default());
}

void GlibPump::dispatch(const std::function<bool()>& stop)
{
    GMainContext* context = g_main_context_default();
    for (int i = 0; i < most_dispatches && !stop(); ++i) {
        if (!g_main_context_iteration(context, FALSE)) break;
    }
}

bool GlibPump::watch()
{
    GMainContext* context = g_main_context_default();
    gint priority = 0;
    if (g_main_context_prepare(context, &priority)) return false;
    std::vector<GPollFD> fds(first_room);
    gint timeout = -1;
    gint count = g_main_context_query(context, priority, &timeout, fds.data(), static_cast<gint>(fds.size()));
    if (count > static_cast<gint>(fds.size())) {
        fds.resize(static_cast<std::size_t>(count));
        count = g_main_context_query(context, priority, &timeout, fds.data(), count);
    }
    {
        std::lock_guard lock(m_mutex);
        m_fds.clear();
        for (gint i = 0; i < count; ++i)
            m_fds.push_back(pollfd{fds[static_cast<std::size_t>(i)].fd, static_cast<short>(fds[static_cast<std::size_t>(i)].events), 0});
        m_fds.push_back(pollfd{m_cancel, POLLIN, 0});
        m_timeout = timeout;
        m_watching = true;
        m_cancelled = false;
    }
    m_changed.notify_all();
    return true;
}

void GlibPump::stop_watching()
{
    std::unique_lock lock(m_mutex);
    if (!m_watching) return;
    m_cancelled = true;
    bump(m_cancel);
    m_changed.wait(lock, [this] { return !m_watching; });
}

void GlibPump::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_watching || m_ending; });
        if (m_ending) return;
        std::vector<pollfd> fds = m_fds;
        const int timeout = m_timeout;
        lock.unlock();
        while (poll(fds.data(), fds.size(), timeout) < 0 && errno == EINTR) {
        }
        lock.lock();
        drain(m_cancel);
        const bool woken = !m_cancelled && !m_ending;
        m_watching = false;
        m_changed.notify_all();
        if (woken) {
            lock.unlock();
            m_wake();
            lock.lock();
        }
    }
}

}  // namespace platform::backend::atk
