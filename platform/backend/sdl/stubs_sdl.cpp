// Placeholder until the SDL display is written; deleted then.
#include "platform/backend/sdl/sdl_backend.h"

namespace platform::backend {
std::unique_ptr<Backend> make_sdl_backend() { return nullptr; }
}  // namespace platform::backend
