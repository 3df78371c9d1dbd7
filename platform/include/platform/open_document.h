// Handing a file to the desktop: a web page opens in the user's browser.
#pragma once

namespace platform {

// Opens the file at path (a program path, as the file calls take) in the
// desktop's program for its kind, without waiting for that program to end.
// False when no such program could be started, or the file does not exist.
bool open_document(const char* path);

}  // namespace platform
