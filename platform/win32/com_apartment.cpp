// The thread that holds COM's multithreaded apartment open and runs the work
// handed to it there, one piece at a time.
#include "platform/win32/com_apartment.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/win32/win32.h"

#include <objbase.h>

namespace platform::win32 {
namespace {

class ApartmentThread {
public:
    ApartmentThread()
    {
        // The thread is already started by its member initializer; waiting here means run never
        // meets the Opening state.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Opening; });
    }
    ApartmentThread(const ApartmentThread&) = delete;
    ApartmentThread& operator=(const ApartmentThread&) = delete;

    bool run(const std::function<void()>& work)
    {
        std::unique_lock lock(m_mutex);
        // There is one slot for work, so a second caller waits until it is empty. Failure ends the
        // wait too.
        m_changed.wait(lock, [this] { return m_state != State::Open || !m_work; });
        if (m_state != State::Open) return false;
        // Only the address is kept. The caller's function outlives its use because run does not
        // return before the slot has been cleared.
        m_work = &work;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_work; });
        return true;
    }

private:
    enum class State { Opening, Open, Failed };

    void hold(std::stop_token stop)
    {
        const bool opened = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        std::unique_lock lock(m_mutex);
        m_state = opened ? State::Open : State::Failed;
        m_changed.notify_all();
        if (!opened) return;
        // A stop request ends the loop only when the slot is empty; work already handed over is
        // still run.
        while (m_changed.wait(lock, stop, [this] { return m_work != nullptr; })) {
            const std::function<void()>& work = *m_work;
            // The lock is let go so other callers can queue meanwhile. The work must not call run
            // itself: it would wait for the slot it is still filling.
            lock.unlock();
            work();
            lock.lock();
            m_work = nullptr;
            m_changed.notify_all();
        }
        // Anyone still waiting to hand over work now gets false.
        m_state = State::Failed;
        lock.unlock();
        ::CoUninitialize();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    State m_state = State::Opening;
    const std::function<void()>* m_work = nullptr;
    // Started last, once the members it uses are made; stopped and joined first.
    std::jthread m_thread{[this](std::stop_token stop) { hold(std::move(stop)); }};
};

}  // namespace

bool in_multithreaded_apartment(const std::function<void()>& work)
{
    static ApartmentThread apartment;
    return apartment.run(work);
}

}  // namespace platform::win32
