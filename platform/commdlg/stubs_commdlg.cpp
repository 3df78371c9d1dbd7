// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/commdlg.h"

namespace platform {
BOOL ChooseColorA(CHOOSECOLORA*) { return {}; }
BOOL GetOpenFileNameA(OPENFILENAMEA*) { return {}; }
DWORD CommDlgExtendedError() { return {}; }
int MessageBoxA(HWND, const char*, const char*, UINT) { return 1; }
}  // namespace platform
