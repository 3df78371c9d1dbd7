// One line that gives a scenario test a fresh world:
//
//   platform::testing::Harness h;   // headless display, virtual clock,
//                                   // a fresh temporary working folder
//   h.then([](Ui& ui) { ui.click_control(IDOK); });
//   h.when([](Ui& ui) { return ui.find_dialog(3) != nullptr; },
//          [](Ui& ui) { ui.key(VK_ESCAPE); }, "the shuffle dialog");
//   ... run the program's code; it waits, the steps answer ...
//
// A test whose queued steps did not all run fails when the harness ends,
// at the line that queued the first of them, unless it said beforehand why
// that is meant: h.allow_unrun_steps("why").
//
// The layer starts as in a new process (no windows, classes, menus, messages,
// timers, keys, open files; the clock at 0) and is put back so again when the
// harness ends; the working folder is left and removed then. Steps and
// queries are described in platform/testing/driver.h and ui.h.
#pragma once

#include <filesystem>
#include <string>

#include "platform/backend/headless/headless_backend.h"
#include "platform/testing/driver.h"

namespace platform::testing {

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Driver& driver() { return m_driver; }
    Ui& ui() { return m_driver.ui(); }
    backend::HeadlessBackend& display() { return *m_display; }
    const std::filesystem::path& folder() const { return m_folder; }

    void then(Driver::Step step, std::string what = "", Driver::Where where = Driver::Where::here())
    {
        m_driver.then(std::move(step), std::move(what), where);
    }
    void when(Driver::Condition c, Driver::Step step, std::string what = "",
              Driver::Where where = Driver::Where::here())
    {
        m_driver.when(std::move(c), std::move(step), std::move(what), where);
    }
    void until(Driver::Condition c, std::string what = "", Driver::Where where = Driver::Where::here())
    {
        m_driver.until(std::move(c), std::move(what), where);
    }
    // Lets the test end with steps still queued; `why` must say why.
    void allow_unrun_steps(std::string why) { m_unrun_allowed_because = std::move(why); }

private:
    void expect_all_steps_ran() const;

    Driver m_driver;
    std::string m_unrun_allowed_because;
    backend::HeadlessBackend* m_display = nullptr;
    std::filesystem::path m_previous_folder;
    std::filesystem::path m_folder;
};

}  // namespace platform::testing
