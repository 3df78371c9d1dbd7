// The working folder's pages (the help page, the report) shown in the
// desktop's browser.
#pragma once

#include "platform/types.h"

// The help page, opened by Help > Contents and by F1 in every window.
constexpr const char* HelpPage = "ReadMe.htm";

// Opens the page in the desktop's browser; when it is missing or no browser
// can be started, says so in a message box owned by owner, naming the page's
// whole path.
void show_page(platform::HWND owner, const char* page);
