// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

namespace platform {
HDC GetDC(HWND) { return nullptr; }
int ReleaseDC(HWND, HDC) { return {}; }
HDC BeginPaint(HWND, PAINTSTRUCT*) { return nullptr; }
BOOL EndPaint(HWND, const PAINTSTRUCT*) { return {}; }
HDC CreateCompatibleDC(HDC) { return nullptr; }
BOOL DeleteDC(HDC) { return {}; }
HGDIOBJ SelectObject(HDC, HGDIOBJ) { return nullptr; }
BOOL DeleteObject(HGDIOBJ) { return {}; }
HBRUSH CreateSolidBrush(COLORREF) { return nullptr; }
HPEN CreatePen(int, int, COLORREF) { return nullptr; }
int FillRect(HDC, const RECT*, HBRUSH) { return {}; }
BOOL Rectangle(HDC, int, int, int, int) { return {}; }
int SetPolyFillMode(HDC, int) { return {}; }
BOOL Polygon(HDC, const POINT*, int) { return {}; }
BOOL MoveToEx(HDC, int, int, POINT*) { return {}; }
BOOL LineTo(HDC, int, int) { return {}; }
COLORREF SetPixel(HDC, int, int, COLORREF) { return {}; }
COLORREF GetPixel(HDC, int, int) { return {}; }
COLORREF SetTextColor(HDC, COLORREF) { return {}; }
COLORREF SetBkColor(HDC, COLORREF) { return {}; }
int SetBkMode(HDC, int) { return {}; }
BOOL TextOutA(HDC, int, int, const char*, int) { return {}; }
BOOL ExtTextOutA(HDC, int, int, UINT, const RECT*, const char*, UINT, const int*) { return {}; }
BOOL GetTextExtentPoint32A(HDC, const char*, int, SIZE*) { return {}; }
int DrawTextA(HDC, const char*, int, RECT*, UINT) { return {}; }
HFONT CreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, const char*) { return nullptr; }
HFONT create_point_font(const char*, int, bool) { return nullptr; }
HGDIOBJ GetStockObject(int) { return nullptr; }
HRGN CreateRectRgn(int, int, int, int) { return nullptr; }
int SelectClipRgn(HDC, HRGN) { return {}; }
HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER*, DWORD, const void*, const BITMAPINFO*, UINT) { return nullptr; }
HBITMAP CreateCompatibleBitmap(HDC, int, int) { return nullptr; }
int GetObjectA(HGDIOBJ, int, void*) { return {}; }
BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) { return {}; }
BOOL StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, DWORD) { return {}; }
DWORD GetSysColor(int) { return {}; }
}  // namespace platform

namespace platform::gdi {
HDC create_surface_dc(Surface*, POINT, RECT) { return nullptr; }
void destroy_surface_dc(HDC) {}
void set_draw_listener(DrawListener) {}
const Surface* bitmap_surface(HBITMAP) { return nullptr; }
bool write_png(const Surface&, const char*) { return false; }
}  // namespace platform::gdi
