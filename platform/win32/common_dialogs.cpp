// The colour and file choosers: the real common dialogs of comdlg32.
#include "platform/win32/win32.h"

namespace platform {

using win32::as;

BOOL ChooseColorA(CHOOSECOLORA* choose)
{
    if (!choose) return FALSE;
    // Win32 keeps its colours as unsigned long: the 16 custom colours go
    // through a copy and come back.
    ::COLORREF custom[16] = {};
    if (choose->lpCustColors)
        for (int i = 0; i < 16; ++i) custom[i] = choose->lpCustColors[i];
    ::CHOOSECOLORA c{};
    c.lStructSize = sizeof c;
    c.hwndOwner = as<::HWND>(choose->hwndOwner);
    c.rgbResult = choose->rgbResult;
    c.lpCustColors = custom;
    c.Flags = choose->Flags & (CC_RGBINIT | CC_FULLOPEN);
    const BOOL chosen = ::ChooseColorA(&c);
    if (choose->lpCustColors)
        for (int i = 0; i < 16; ++i) choose->lpCustColors[i] = static_cast<COLORREF>(custom[i]);
    if (!chosen) return FALSE;
    choose->rgbResult = static_cast<COLORREF>(c.rgbResult);
    return TRUE;
}

// The working folder stays as it was, whatever the caller asked.
BOOL GetOpenFileNameA(OPENFILENAMEA* open)
{
    if (!open) return FALSE;
    ::OPENFILENAMEA o{};
    o.lStructSize = sizeof o;
    o.hwndOwner = as<::HWND>(open->hwndOwner);
    o.lpstrFilter = open->lpstrFilter;
    o.lpstrCustomFilter = open->lpstrCustomFilter;
    o.nMaxCustFilter = open->nMaxCustFilter;
    o.nFilterIndex = open->nFilterIndex;
    o.lpstrFile = open->lpstrFile;
    o.nMaxFile = open->nMaxFile;
    o.lpstrFileTitle = open->lpstrFileTitle;
    o.nMaxFileTitle = open->nMaxFileTitle;
    o.lpstrInitialDir = open->lpstrInitialDir;
    o.lpstrTitle = open->lpstrTitle;
    o.Flags = open->Flags | OFN_NOCHANGEDIR;
    o.lpstrDefExt = open->lpstrDefExt;
    if (!::GetOpenFileNameA(&o)) return FALSE;
    open->nFilterIndex = o.nFilterIndex;
    open->nFileOffset = o.nFileOffset;
    open->nFileExtension = o.nFileExtension;
    return TRUE;
}

DWORD CommDlgExtendedError() { return ::CommDlgExtendedError(); }

}  // namespace platform
