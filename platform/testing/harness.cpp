// A fresh headless world for each scenario test.
#include "platform/testing/harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/layer_state.h"
#include "platform/win/display.h"

namespace platform::testing {

// Sets up the layer, a virtual-clock display whose waits go to the driver, and a new temporary
// folder as the working folder; the destructor reports steps left over and then undoes this. The
// working folder belongs to the whole process, so relative paths everywhere in it follow the
// harness.
Harness::Harness()
{
    reset_layer();
    auto display = std::make_unique<backend::HeadlessBackend>(backend::HeadlessClock::Virtual);
    // The plain pointer is taken before install_display() receives the ownership.
    m_display = display.get();
    m_display->set_wait_handler([this](int timeoutMs) { return m_driver.on_wait(timeoutMs); });
    win::install_display(std::move(display));
    m_previous_folder = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "qz-scenario-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so pattern holds the real folder afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary working folder");
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
}

Harness::~Harness()
{
    expect_all_steps_ran();
    // What the test left (windows, an open menu, files) goes with it, and the
    // driver is no longer called.
    reset_layer();
    // The error_code overloads keep a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::current_path(m_previous_folder, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

void Harness::expect_all_steps_ran() const
{
    if (m_driver.steps_left() == 0 || !m_unrun_allowed_because.empty()) return;
    const Driver::Queued first = m_driver.first_left();
    const std::string what = first.what.empty() ? std::string("a step") : "the step \"" + first.what + "\"";
    ADD_FAILURE_AT(first.where.file, first.where.line)
        << "the test ended with " << m_driver.steps_left() << " queued step(s) not run, after "
        << m_driver.steps_done() << " that ran; the first not run is " << what << ", queued here";
}

}  // namespace platform::testing
