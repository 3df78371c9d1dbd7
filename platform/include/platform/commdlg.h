// The common dialogs: colour chooser and open-file chooser.
#pragma once

#include "platform/types.h"

namespace platform {

constexpr DWORD CC_RGBINIT = 0x0001;
constexpr DWORD CC_FULLOPEN = 0x0002;

struct CHOOSECOLORA {
    DWORD lStructSize = sizeof(CHOOSECOLORA);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    COLORREF rgbResult = 0;      // initial colour in, chosen colour out
    COLORREF* lpCustColors = nullptr;  // 16 custom colours, updated by the dialog
    DWORD Flags = 0;
};
// Modal colour chooser; TRUE when the user confirmed a colour.
BOOL ChooseColorA(CHOOSECOLORA* choose);

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_NONETWORKBUTTON = 0x00020000;

struct OPENFILENAMEA {
    DWORD lStructSize = sizeof(OPENFILENAMEA);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    const char* lpstrFilter = nullptr;  // description NUL pattern NUL ... NUL
    char* lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    char* lpstrFile = nullptr;  // initial choice in, full path out
    DWORD nMaxFile = 0;
    char* lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    const char* lpstrDefExt = nullptr;
};
// Modal file chooser; TRUE with the full path in lpstrFile. The working folder
// is unchanged afterwards. On failure the caller's buffer is not written.
BOOL GetOpenFileNameA(OPENFILENAMEA* open);
// Lets the user choose a folder, starting in the one folder names (the
// working folder when it names none). True with the chosen folder's whole
// path in folder; false after Cancel, or when it does not fit size.
bool choose_folder(HWND owner, const char* title, char* folder, unsigned size);
// 0 after a cancel, a non-zero code after a failure of the last common dialog.
DWORD CommDlgExtendedError();
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

}  // namespace platform
