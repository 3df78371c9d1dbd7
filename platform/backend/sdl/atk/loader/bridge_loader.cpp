// The module is looked for relative to /proc/self/exe, so the same program
// finds it in its build folder, in a package's folders and wherever those
// were moved together; loaded with every symbol bound at once, a module that
// does not fit is refused here rather than failing later.
#include "platform/backend/sdl/atk/loader/bridge_loader.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform::backend::atk {
namespace {

namespace fs = std::filesystem;

constexpr char module_name[] = ZQ_ACCESS_MODULE_NAME;

LoadedBridge failed(std::string why) { return LoadedBridge{nullptr, std::move(why)}; }

}  // namespace

LoadedBridge load_bridge_module()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return failed("the program's own file is not known (/proc/self/exe: " + error.message() + ")");
    const fs::path beside = program.parent_path() / module_name;
    const fs::path installed = (program.parent_path() / ZQ_ACCESS_MODULE_DIR / module_name).lexically_normal();
    for (const fs::path& path : {beside, installed}) {
        if (fs::exists(path, error)) return load_bridge_module(path.string());
    }
    return failed(std::string(module_name) + " is neither in " + beside.parent_path().string() + " nor in " +
                  installed.parent_path().string());
}

LoadedBridge load_bridge_module(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return failed(dlerror());
    const auto* module = static_cast<const BridgeModule*>(dlsym(handle, bridge_module_symbol));
    if (module == nullptr) {
        dlclose(handle);
        return failed(path + " is not the bridge's module (it has no " + bridge_module_symbol + ")");
    }
    if (std::strcmp(module->layer_version, ZQ_LAYER_VERSION) != 0) {
        const std::string why = path + " belongs to version " + module->layer_version + ", not " + ZQ_LAYER_VERSION;
        dlclose(handle);
        return failed(why);
    }
    return LoadedBridge{module, {}};
}

}  // namespace platform::backend::atk
