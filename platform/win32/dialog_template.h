// Our dialog templates as the in-memory DLGTEMPLATEs that user32 builds
// dialogs from, and the pixel places our dialog-unit table gives them.
#pragma once

#include <vector>

#include "platform/win32/win32.h"

namespace platform::win32 {

// The template's bytes in 16-bit words, ready for CreateDialogIndirectParamA,
// with the window text it is made with (a captionless dialog's name, which
// Windows does not draw but gives screen readers). Its menu is left out:
// menus are made from our tables and set afterwards.
std::vector<WORD> build_dialog_template(const DialogTemplate& t, const char* windowText);

// Moves and sizes the dialog and its controls (in template order) to the
// pixels our table of base units gives, whatever font Windows found, and
// gives the dialog the menu.
void place_dialog_in_pixels(::HWND dialog, const DialogTemplate& t, ::HMENU menu);

}  // namespace platform::win32
