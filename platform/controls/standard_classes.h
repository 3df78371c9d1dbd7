// The standard control classes: "button", "edit", "static", "listbox".
#pragma once

namespace platform {

// Registers the control classes; the window manager calls it once at start.
void register_standard_classes();

}  // namespace platform
