// Opening a file in the program Windows associates with its kind.
#include "platform/crt.h"
#include "platform/open_document.h"
#include "platform/win32/win32.h"

#include <shellapi.h>

namespace platform {

bool open_document(const char* path)
{
    if (!path || !*path || !file_exists(path)) return false;
    // ShellExecute reports success with a value above 32.
    const auto result = reinterpret_cast<INT_PTR>(::ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace platform
