// Opening a file in the desktop's program: the program path is translated to
// the host's, made absolute and handed to the display backend.
#include <filesystem>
#include <system_error>

#include "platform/backend/backend.h"
#include "platform/crt.h"
#include "platform/crt/host_path.h"
#include "platform/open_document.h"

namespace platform {

bool open_document(const char* path)
{
    if (!path || !*path || !file_exists(path)) return false;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(crt::host_path(path), error);
    if (error) return false;
    return backend::current_backend().open_document(absolute.lexically_normal().string());
}

}  // namespace platform
