// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/gdi.h"

namespace platform {
HDC GetDC(HWND) { return nullptr; }
int ReleaseDC(HWND, HDC) { return {}; }
HDC BeginPaint(HWND, PAINTSTRUCT*) { return nullptr; }
BOOL EndPaint(HWND, const PAINTSTRUCT*) { return {}; }
}  // namespace platform
