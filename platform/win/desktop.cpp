// The window manager's desktop, and the start of the layer in each world:
// the built-in classes registered at its first use.
#include "platform/win/desktop.h"

#include "platform/controls/standard_classes.h"
#include "platform/gdi/window_dc.h"
#include "platform/layer_state.h"
#include "platform/win/screen.h"

namespace platform::win {

void register_dialog_class();  // dialog_window.cpp

Desktop& desktop() { return layer_state().desktop; }

void ensure_started()
{
    bool& started = layer_state().built_in_classes_registered;
    if (started) return;
    started = true;
    gdi::set_draw_listener(&note_drawing);
    register_dialog_class();
    register_standard_classes();
}

}  // namespace platform::win
