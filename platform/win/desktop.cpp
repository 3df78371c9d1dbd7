// Global window-manager state and the one-time start of the layer.
#include "platform/win/desktop.h"

#include "platform/controls/standard_classes.h"
#include "platform/gdi/window_dc.h"
#include "platform/win/layer_reset.h"
#include "platform/win/screen.h"

namespace platform::win {

void register_dialog_class();  // dialog_window.cpp

Desktop& desktop()
{
    static Desktop d;
    return d;
}

namespace {
bool g_started = false;
}  // namespace

void ensure_started()
{
    if (g_started) return;
    g_started = true;
    gdi::set_draw_listener(&note_drawing);
    register_dialog_class();
    register_standard_classes();
}

void restart_built_in_classes() { g_started = false; }

void reset_desktop() { desktop() = Desktop{}; }

}  // namespace platform::win
