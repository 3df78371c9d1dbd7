// A fresh headless world for each scenario test.
#include "platform/testing/harness.h"

#include <stdlib.h>

#include "platform/layer_state.h"
#include "platform/win/display.h"

namespace platform::testing {

Harness::Harness()
{
    reset_layer();
    auto display = std::make_unique<backend::HeadlessBackend>(backend::HeadlessClock::Virtual);
    m_display = display.get();
    m_display->set_wait_handler([this](int timeoutMs) { return m_driver.on_wait(timeoutMs); });
    win::install_display(std::move(display));
    m_previous_folder = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "qz-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary working folder");
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
}

Harness::~Harness()
{
    // What the test left (windows, an open menu, files) goes with it, and the
    // driver is no longer called.
    reset_layer();
    std::error_code ignored;
    std::filesystem::current_path(m_previous_folder, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace platform::testing
