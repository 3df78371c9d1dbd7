// Drawing: device contexts, brushes, fills, polygons, text, bitmaps and
// stretched copies, onto window pixels or memory bitmaps.
#pragma once

#include "platform/types.h"

namespace platform {

// A device context of the client area, origin at its top left, in the default
// state: system font, black text, opaque white background, white brush, black
// 1-px pen, alternate fill mode. Not clipped by child windows.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);  // validates the window
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
// Fills left..right-1, top..bottom-1; an empty or inverted rectangle paints nothing.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Outlines with the pen and fills with the brush, like Polygon.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);

constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
int SetPolyFillMode(HDC hdc, int mode);
// Filled with the brush by the fill mode, outlined with the pen, vertices included.
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC hdc, int x, int y);
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF SetBkColor(HDC hdc, COLORREF colour);
int SetBkMode(HDC hdc, int mode);
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length);
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT length,
                 const int* dx);
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size);

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
// Draws text in the rectangle; LF and CR LF break lines; '&' marks a mnemonic
// (underlined) unless DT_NOPREFIX. Returns the height of the text.
int DrawTextA(HDC hdc, const char* text, int length, RECT* rect, UINT format);

// Fonts by face name and point size; faces are found by family name, with a
// clean fall-back when a face is missing. "System" or NULL is the system font.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* faceName);
// A font of the given point size at the screen's 96 dots per inch.
HFONT create_point_font(const char* faceName, int pointSize, bool bold = false);
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int SYSTEM_FONT = 13;
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
HGDIOBJ GetStockObject(int index);

// Regions: rectangles only.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
int SelectClipRgn(HDC hdc, HRGN region);  // NULL removes the clip
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int ERROR = 0;

// Bitmaps.
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: bottom-up rows; negative: top-down
    WORD biPlanes = 1;
    WORD biBitCount = 24;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};
constexpr DWORD BI_RGB = 0;
constexpr DWORD CBM_INIT = 4;
constexpr UINT DIB_RGB_COLORS = 0;
// 24-bit pixels (rows padded to 4 bytes) into a bitmap of the screen's format;
// NULL when the header is not one it can read.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
int GetObjectA(HGDIOBJ object, int size, void* out);  // BITMAP for a bitmap

constexpr DWORD SRCCOPY = 0x00CC0020;
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// Negative extents mirror, the box then reaching left of or above the origin.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);

// System colours.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
DWORD GetSysColor(int index);

}  // namespace platform
