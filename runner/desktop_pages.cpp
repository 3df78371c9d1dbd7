// The working folder's pages in the desktop's browser.
#include "runner/desktop_pages.h"

#include "platform/api.h"
#include "runner/text_helpers.h"

using namespace platform;

// Tries the browser first and returns silently on success; on failure the message puts the working
// folder and a slash before the page, or neither if the folder cannot be read.
void show_page(HWND owner, const char* page)
{
    if (open_document(page)) return;
    char folder[1000];
    if (!get_working_folder(folder, sizeof folder)) folder[0] = '\0';
    char text[1000];
    MakeString(text, sizeof text, 5, "The page ", folder, folder[0] ? "/" : "", page,
               " could not be opened in a browser.");
    MessageBoxA(owner, text, "Error", MB_OK | MB_ICONWARNING);
}
