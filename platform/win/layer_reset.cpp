// The whole layer back to its start, module by module.
#include "platform/win/layer_reset.h"

#include "platform/controls/control_support.h"
#include "platform/win/display.h"

namespace platform::win {

void reset_layer()
{
    // Windows first: their device contexts go with them, and nothing below
    // may find a window of the last world.
    reset_windows();
    controls::clear_control_registries();
    reset_menus();
    reset_window_classes();
    reset_desktop();
    reset_message_queue();
    reset_timers();
    reset_keyboard_state();
    reset_common_dialogs();
    reset_files();
    reset_file_searches();
    reset_clock();
    install_display(nullptr);
    reset_screen();
}

}  // namespace platform::win
