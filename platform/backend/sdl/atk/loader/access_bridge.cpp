// The bus is looked for once, and the module opened on the probe's thread, so
// the program's own thread never waits for the bus or the dynamic loader; it
// only joins, at its next wait after the answer.
#include "platform/backend/sdl/atk/loader/access_bridge.h"

#include <cstdio>

#include "platform/backend/sdl/atk/loader/bridge_loader.h"
#include "platform/backend/sdl/atk/loader/bus_probe.h"
#include "platform/backend/sdl/atk/loader/model_table.h"

namespace platform::backend::atk {

AccessBridge::AccessBridge(std::function<void()> wake, std::function<RECT(const RECT&)> to_desktop)
    : m_wake(std::move(wake)), m_to_desktop(std::move(to_desktop))
{
}

AccessBridge::~AccessBridge() = default;

void AccessBridge::look_for_bus(const std::string& applicationName)
{
    if (m_looked) return;
    m_looked = true;
    if (!session_bus_named()) return;
    m_application = applicationName;
    m_probe = std::make_unique<BusProbe>();
    m_loaded = std::make_shared<LoadedBridge>();
    m_probe->ask([loaded = m_loaded] { *loaded = load_bridge_module(); }, m_wake);
}

void AccessBridge::answer(bool inputNext)
{
    if (!m_joined) {
        if (!m_probe || m_probe->answer() == BusProbe::Answer::Asking) return;
        if (m_probe->answer() == BusProbe::Answer::Found) join();
        m_probe.reset();
        m_loaded.reset();
        if (!m_joined) return;
    }
    m_joined->answer(inputNext);
}

bool AccessBridge::watch() { return !m_joined || m_joined->watch(); }

void AccessBridge::stop_watching()
{
    if (m_joined) m_joined->stop_watching();
}

void AccessBridge::take_requests()
{
    if (m_joined) m_joined->take_requests();
}

void AccessBridge::join()
{
    if (!m_loaded->module) {
        std::fprintf(stderr, "accessibility: no screen reader support: %s\n", m_loaded->error.c_str());
        return;
    }
    m_joined = m_loaded->module->join(JoinRequest{&program_model_calls(), m_wake, m_to_desktop, m_application});
}

}  // namespace platform::backend::atk
