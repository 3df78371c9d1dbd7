// Something a program draws itself into a window and describes for
// assistive technology, which otherwise sees only the window's controls: a
// picture and what it shows, or a progress bar and how far it has come.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::access {

struct DrawnPart {
    bool progress = false;  // a progress bar; otherwise a picture
    RECT rect{};            // the window's client coordinates
    std::string name;
    int value = 0;
    int maximum = 0;
};

}  // namespace platform::access
