// The test driver: steps that run whenever the program waits for input.
//
// Each step runs at one wait, when the waiting loop (the dialog runner's,
// a message box's, a common dialog's, an open menu's) has nothing queued.
// A `when` step first waits, while the virtual clock runs through due
// timers, until its condition holds. The test fails with a DriverFailure
// exception when the program waits with no step left and no timer pending,
// or when the clock has run more than the limit (10 virtual minutes) past
// the last step while only timers fired.
//
// Each step keeps where the test queued it, so that a test that ends with
// steps still queued can be told which one never ran (see Harness).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/testing/ui.h"

namespace platform::testing {

class DriverFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    using Step = std::function<void(Ui&)>;
    using Condition = std::function<bool(Ui&)>;
    // Where a test queued a step: the file and line of the call, which the
    // compiler fills in as a default argument.
    struct Where {
        static constexpr Where here(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        {
            return {file, line};
        }
        const char* file;
        int line;
    };

    // A step still queued: what the test called it and where it queued it.
    struct Queued {
        std::string what;
        Where where;
    };

    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Ui& ui() { return m_ui; }
    void then(Step step, std::string what = "", Where where = Where::here());
    void when(Condition condition, Step step, std::string what = "", Where where = Where::here());
    void until(Condition condition, std::string what = "", Where where = Where::here());
    // Puts a step before all others (actions made of several waits use it).
    void then_first(Step step, std::string what = "", Where where = Where::here());
    std::size_t steps_left() const { return m_steps.size(); }
    int steps_done() const { return m_steps_done; }
    // The first step still queued; only while steps_left() > 0.
    Queued first_left() const { return {m_steps.front().what, m_steps.front().where}; }
    std::int64_t limit_ms = 10 * 60 * 1000;

    // The headless backend's wait handler.
    bool on_wait(int timeoutMs);
    // The windows on screen, for failure messages.
    std::string describe_screen() const;
    // Ends the test with a DriverFailure that tells why and what is on screen.
    [[noreturn]] void fail(const std::string& why) const;

private:
    struct Entry {
        Condition condition;
        Step step;
        std::string what;
        Where where;
    };
    Ui m_ui;
    std::deque<Entry> m_steps;
    std::int64_t m_last_step_ms = 0;
    int m_steps_done = 0;
};

}  // namespace platform::testing
