// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

namespace platform {
HDC GetDC(HWND) { return nullptr; }
int ReleaseDC(HWND, HDC) { return {}; }
HDC BeginPaint(HWND, PAINTSTRUCT*) { return nullptr; }
BOOL EndPaint(HWND, const PAINTSTRUCT*) { return {}; }
BOOL Rectangle(HDC, int, int, int, int) { return {}; }
BOOL Polygon(HDC, const POINT*, int) { return {}; }
BOOL MoveToEx(HDC, int, int, POINT*) { return {}; }
BOOL LineTo(HDC, int, int) { return {}; }
COLORREF SetPixel(HDC, int, int, COLORREF) { return {}; }
COLORREF GetPixel(HDC, int, int) { return {}; }
int DrawTextA(HDC, const char*, int, RECT*, UINT) { return {}; }
DWORD GetSysColor(int) { return {}; }
}  // namespace platform

namespace platform::gdi {
bool write_png(const Surface&, const char*) { return false; }
}  // namespace platform::gdi
