// The folder chooser of the Windows shell.
#include "platform/win32/win32.h"

#include <shlobj.h>

#include <cstring>

namespace platform {

namespace {

// Starts the browser in the folder the caller gave.
int CALLBACK start_in(::HWND browser, ::UINT message, ::LPARAM, ::LPARAM folder)
{
    // The selection can be set only once the dialog exists, which this message tells. TRUE says
    // that the value is a path string, not an item list.
    if (message == BFFM_INITIALIZED && folder) ::SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, folder);
    return 0;
}

}  // namespace

// The buffer both gives the starting folder and takes the chosen one; it keeps its content when
// the result is false.
bool choose_folder(HWND owner, const char* title, char* folder, unsigned size)
{
    if (!folder || size == 0) return false;
    ::BROWSEINFOA browse{};
    browse.hwndOwner = win32::as<::HWND>(owner);
    browse.lpszTitle = title;
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    browse.lpfn = start_in;
    browse.lParam = reinterpret_cast<::LPARAM>(*folder ? folder : nullptr);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ::LPITEMIDLIST chosen = ::SHBrowseForFolderA(&browse);
    char path[MAX_PATH] = {};
    const bool found = chosen && ::SHGetPathFromIDListA(chosen, path);
    if (chosen) ::CoTaskMemFree(chosen);
    ::CoUninitialize();
    // The final null needs room too: a path of 4 characters needs a size of at least 5.
    if (!found || std::strlen(path) + 1 > size) return false;
    std::memcpy(folder, path, std::strlen(path) + 1);
    return true;
}

}  // namespace platform
