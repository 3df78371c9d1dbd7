// Dialogs built from templates, the dialog manager's keyboard handling,
// access to controls by id, and message boxes.
#pragma once

#include "platform/types.h"

namespace platform {

// Builds the dialog of template id from the instance's resources, owned by
// owner, sends WM_INITDIALOG with param and returns it; NULL for an unknown id.
HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND owner, DLGPROC dialogProc, LPARAM param);
// Handles Tab, arrows, Enter, Esc and Space for the dialog, else translates and
// dispatches; TRUE for every message of the dialog and its children.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);
// The first child in template order with the id; -1 is a valid id.
HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemTextA(HWND dialog, int id, const char* text);
UINT GetDlgItemTextA(HWND dialog, int id, char* buffer, int maxCount);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Modal for the whole program: every other top-level window is disabled while
// it is open. Returns IDOK, IDYES or IDNO.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace platform
