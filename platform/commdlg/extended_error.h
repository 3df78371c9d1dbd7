// The code that CommDlgExtendedError reports for the last common dialog.
#pragma once

#include "platform/types.h"

namespace platform::commdlg {

void set_extended_error(DWORD code);

}  // namespace platform::commdlg
