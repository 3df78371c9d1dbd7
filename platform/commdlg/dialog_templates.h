// The templates of the message box and the common dialogs, kept in a
// resource bundle of their own.
#pragma once

#include "platform/resources.h"

namespace platform::commdlg {

constexpr int MESSAGE_BOX_TEMPLATE = 1;
constexpr int COLOUR_CHOOSER_TEMPLATE = 2;
constexpr int FILE_CHOOSER_TEMPLATE = 3;

// The font of every one of these dialogs.
constexpr const char* DIALOG_FONT = "MS Sans Serif";
constexpr int DIALOG_FONT_POINTS = 8;

HINSTANCE commdlg_instance();

// Defined with each dialog.
DialogTemplate message_box_template();
DialogTemplate colour_chooser_template();
DialogTemplate file_chooser_template();

}  // namespace platform::commdlg
