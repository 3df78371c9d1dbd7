// The stock drawing objects every context starts with.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

// The 1 x 1 bitmap a fresh memory context holds until a real one is selected.
HGDIOBJ default_bitmap();

}  // namespace platform::gdi
