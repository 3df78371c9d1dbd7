// Text and fonts, forwarded to gdi32 and user32.
#include "platform/win32/font_faces.h"

namespace platform {

using win32::as;

COLORREF SetTextColor(HDC hdc, COLORREF colour) { return ::SetTextColor(as<::HDC>(hdc), colour); }
COLORREF SetBkColor(HDC hdc, COLORREF colour) { return ::SetBkColor(as<::HDC>(hdc), colour); }
int SetBkMode(HDC hdc, int mode) { return ::SetBkMode(as<::HDC>(hdc), mode); }

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length)
{
    // A null text gives FALSE without reaching GDI, and the && reduces any other result to 0 or 1.
    return text && ::TextOutA(as<::HDC>(hdc), x, y, text, length);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT length, const int* dx)
{
    ::RECT r{};
    if (rect) r = win32::to_win(*rect);
    return ::ExtTextOutA(as<::HDC>(hdc), x, y, options, rect ? &r : nullptr, text, length, dx);
}

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size)
{
    ::SIZE s{};
    // The size is written only after the measurement succeeds, so on FALSE the caller's values are
    // unchanged.
    if (!size || !text || !::GetTextExtentPoint32A(as<::HDC>(hdc), text, length, &s)) return FALSE;
    size->cx = s.cx;
    size->cy = s.cy;
    return TRUE;
}

int DrawTextA(HDC hdc, const char* text, int length, RECT* rect, UINT format)
{
    if (!text || !rect) return 0;
    ::RECT r = win32::to_win(*rect);
    // With DT_CALCRECT in the format the call resizes r instead of drawing, which is why the
    // rectangle is copied back afterwards.
    const int height = ::DrawTextA(as<::HDC>(hdc), text, length, &r, format);
    *rect = win32::to_ours(r);
    return height;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* faceName)
{
    // The stock font comes in its own size and weight, so for a null or "System" face, in any
    // letter case, the other arguments have no effect.
    if (!faceName || ::lstrcmpiA(faceName, "System") == 0) return as<HFONT>(::GetStockObject(SYSTEM_FONT));
    return as<HFONT>(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                   charSet, outPrecision, clipPrecision, quality, pitchAndFamily,
                                   win32::windows_face(faceName)));
}

HFONT create_point_font(const char* faceName, int pointSize, bool bold)
{
    // A negative height asks for the character height rather than the cell height. At a fixed 96
    // dots per inch, 12 points give MulDiv(12, 96, 72) = 16, passed as -16; 10 points round to
    // -13.
    return CreateFontA(-::MulDiv(pointSize, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName);
}

}  // namespace platform
