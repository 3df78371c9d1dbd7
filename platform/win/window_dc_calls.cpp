// Device contexts of windows: drawing goes straight into the top-level
// window's pixels, clipped to the window's client area (not by its children).
#include "platform/gdi.h"
#include "platform/win/window_manager.h"

namespace platform {

HDC GetDC(HWND hwnd) { return win::window_dc(hwnd); }

int ReleaseDC(HWND hwnd, HDC hdc) { return win::release_window_dc(hwnd, hdc); }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    RECT area{};
    const HDC dc = win::begin_window_paint(hwnd, &area);
    if (paint) {
        paint->hdc = dc;
        paint->fErase = FALSE;
        paint->rcPaint = area;
    }
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (!paint || !paint->hdc) return FALSE;
    win::end_window_paint(hwnd, paint->hdc);
    return TRUE;
}

}  // namespace platform
