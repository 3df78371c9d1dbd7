// Something a program draws itself into a window and describes for
// assistive technology, which otherwise sees only the window's controls: a
// picture and what it shows, a progress bar and how far it has come, or a
// push button and what its action posts.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::access {

struct DrawnPart {
    bool progress = false;  // a progress bar
    bool button = false;    // a push button; neither: a picture
    RECT rect{};            // the window's client coordinates
    std::string name;
    int value = 0;
    int maximum = 0;
    std::string description;
    bool focused = false;  // the program's keyboard focus, within the window
    UINT message = 0;      // what the button's action posts
    WPARAM wparam = 0;
};

}  // namespace platform::access
