// Instance handles naming resource bundles.
#include "platform/resources.h"

#include <vector>

namespace platform {

namespace {
// Maps bundles to handles and back by list position; entries are only appended, so a handle keeps
// its meaning.
std::vector<const ResourceBundle*>& bundles()
{
    static std::vector<const ResourceBundle*> b;
    return b;
}
constexpr std::uintptr_t INSTANCE_BASE = 0x400000;
}  // namespace

HINSTANCE make_instance(const ResourceBundle& bundle)
{
    auto& list = bundles();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The same bundle gets its old handle; position 1 gives 0x410000. Only the address is
        // kept, so the bundle must outlive its handle.
        if (list[i] == &bundle) return reinterpret_cast<HINSTANCE>(INSTANCE_BASE + i * 0x10000);
    }
    list.push_back(&bundle);
    return reinterpret_cast<HINSTANCE>(INSTANCE_BASE + (list.size() - 1) * 0x10000);
}

const ResourceBundle* instance_resources(HINSTANCE instance)
{
    const auto value = reinterpret_cast<std::uintptr_t>(instance);
    // Checked first because the unsigned subtraction would wrap below the base.
    if (value < INSTANCE_BASE || (value - INSTANCE_BASE) % 0x10000 != 0) return nullptr;
    const std::size_t index = (value - INSTANCE_BASE) / 0x10000;
    return index < bundles().size() ? bundles()[index] : nullptr;
}

}  // namespace platform
