// The code that CommDlgExtendedError reports for the last common dialog.
#include "platform/commdlg/extended_error.h"

#include "platform/commdlg.h"
#include "platform/layer_state.h"

namespace platform {

void commdlg::set_extended_error(DWORD code) { layer_state().common_dialog_error = code; }

DWORD CommDlgExtendedError() { return layer_state().common_dialog_error; }

}  // namespace platform
