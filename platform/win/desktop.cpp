// Global window-manager state and the one-time start of the layer.
#include "platform/win/desktop.h"

#include "platform/controls/standard_classes.h"
#include "platform/gdi/window_dc.h"
#include "platform/win/screen.h"

namespace platform::win {

void register_dialog_class();  // dialog_window.cpp

Desktop& desktop()
{
    static Desktop d;
    return d;
}

void ensure_started()
{
    static bool started = false;
    if (started) return;
    started = true;
    gdi::set_draw_listener(&note_drawing);
    register_dialog_class();
    register_standard_classes();
}

}  // namespace platform::win
