// One timer set by SetTimer: when it is due next and whether its WM_TIMER
// waits to be taken.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::win {

struct Timer {
    HWND hwnd = nullptr;
    std::uintptr_t id = 0;
    UINT period = 0;
    std::int64_t due = 0;
    bool pending = false;
    std::int64_t fired_at = 0;
    std::uint64_t order = 0;  // firing order among pending timers
};

}  // namespace platform::win
