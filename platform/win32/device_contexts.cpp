// Device contexts, drawing objects, fills, lines, polygons, regions and
// system colours, forwarded to gdi32.
#include <vector>

#include "platform/win32/win32.h"

namespace platform {

using win32::as;

// Win32 would answer a null window with the device context of the whole screen; here it gives
// null.
HDC GetDC(HWND hwnd) { return hwnd ? as<HDC>(::GetDC(as<::HWND>(hwnd))) : nullptr; }
int ReleaseDC(HWND hwnd, HDC hdc) { return ::ReleaseDC(as<::HWND>(hwnd), as<::HDC>(hdc)); }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    if (!paint) return nullptr;
    ::PAINTSTRUCT p{};
    // Painting also validates the update region, so each BeginPaint needs its EndPaint, or the
    // caret and later painting suffer.
    const ::HDC dc = ::BeginPaint(as<::HWND>(hwnd), &p);
    paint->hdc = as<HDC>(dc);
    paint->fErase = p.fErase;
    paint->rcPaint = win32::to_ours(p.rcPaint);
    // EndPaint gets back only what we keep: the device context.
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (!paint) return FALSE;
    ::PAINTSTRUCT p{};
    p.hdc = as<::HDC>(paint->hdc);
    p.fErase = paint->fErase;
    p.rcPaint = win32::to_win(paint->rcPaint);
    return ::EndPaint(as<::HWND>(hwnd), &p);
}

HDC CreateCompatibleDC(HDC hdc) { return as<HDC>(::CreateCompatibleDC(as<::HDC>(hdc))); }
BOOL DeleteDC(HDC hdc) { return ::DeleteDC(as<::HDC>(hdc)); }
// The object returned is the one selected before. Callers put it back before deleting their own,
// since GDI does not delete a pen or brush still selected into a device context.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) { return as<HGDIOBJ>(::SelectObject(as<::HDC>(hdc), object)); }
BOOL DeleteObject(HGDIOBJ object) { return ::DeleteObject(object); }

HBRUSH CreateSolidBrush(COLORREF colour) { return as<HBRUSH>(::CreateSolidBrush(colour)); }
HPEN CreatePen(int style, int width, COLORREF colour) { return as<HPEN>(::CreatePen(style, width, colour)); }

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!rect) return 0;
    // The right and bottom edges are not filled: a rectangle from 0 to 10 covers pixels 0 to 9.
    const ::RECT r = win32::to_win(*rect);
    return ::FillRect(as<::HDC>(hdc), &r, as<::HBRUSH>(brush));
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    return ::Rectangle(as<::HDC>(hdc), left, top, right, bottom);
}

int SetPolyFillMode(HDC hdc, int mode) { return ::SetPolyFillMode(as<::HDC>(hdc), mode); }

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    // The count must be checked before the cast below, where -1 would turn into an enormous size
    // to reserve.
    if (!points || count <= 0) return FALSE;
    std::vector<::POINT> converted;
    converted.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) converted.push_back(win32::to_win(points[i]));
    return ::Polygon(as<::HDC>(hdc), converted.data(), count);
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    ::POINT p{};
    // The old position goes through a local, so the caller's point is optional and is written only
    // on success.
    if (!::MoveToEx(as<::HDC>(hdc), x, y, &p)) return FALSE;
    if (previous) *previous = win32::to_ours(p);
    return TRUE;
}

// The line stops short of its end point, which becomes the new current position; a closed outline
// must therefore be drawn back to its start.
BOOL LineTo(HDC hdc, int x, int y) { return ::LineTo(as<::HDC>(hdc), x, y); }
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) { return ::SetPixel(as<::HDC>(hdc), x, y, colour); }
COLORREF GetPixel(HDC hdc, int x, int y) { return ::GetPixel(as<::HDC>(hdc), x, y); }

HGDIOBJ GetStockObject(int index) { return as<HGDIOBJ>(::GetStockObject(index)); }

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return as<HRGN>(::CreateRectRgn(left, top, right, bottom));
}

// GDI clips with a copy of the region, so the caller still owns its handle and must delete it. A
// null region removes the clipping.
int SelectClipRgn(HDC hdc, HRGN region) { return ::SelectClipRgn(as<::HDC>(hdc), as<::HRGN>(region)); }

DWORD GetSysColor(int index) { return ::GetSysColor(index); }

}  // namespace platform
