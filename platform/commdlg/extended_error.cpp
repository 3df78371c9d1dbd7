// The code that CommDlgExtendedError reports for the last common dialog.
#include "platform/commdlg/extended_error.h"

#include "platform/commdlg.h"
#include "platform/win/layer_reset.h"

namespace platform {
namespace {

DWORD g_last_error = 0;

}  // namespace

void commdlg::set_extended_error(DWORD code) { g_last_error = code; }

DWORD CommDlgExtendedError() { return g_last_error; }

void win::reset_common_dialogs() { g_last_error = 0; }

}  // namespace platform
