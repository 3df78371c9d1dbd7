// Bitmaps and copies between device contexts, forwarded to gdi32.
#include "platform/win32/win32.h"

namespace platform {
namespace {

using win32::as;

// How far a mirrored copy lands from where ours puts it. Ours covers the
// origin pixel and the pixels before it, as Windows does; Wine has been seen
// to cover the pixels before the origin only. Measured once on a copy of one
// white pixel, so the pictures sit at the same pixels everywhere.
struct MirrorShift {
    int x = 0;
    int y = 0;
};

MirrorShift measure_mirror_shift()
{
    MirrorShift shift;
    const ::HDC screen = ::GetDC(nullptr);
    const ::HDC target = ::CreateCompatibleDC(screen);
    const ::HDC source = ::CreateCompatibleDC(screen);
    const ::HBITMAP targetBits = ::CreateCompatibleBitmap(screen, 4, 4);
    const ::HBITMAP sourceBits = ::CreateCompatibleBitmap(screen, 1, 1);
    const ::HGDIOBJ oldTarget = ::SelectObject(target, targetBits);
    const ::HGDIOBJ oldSource = ::SelectObject(source, sourceBits);
    const ::RECT all{0, 0, 4, 4};
    ::FillRect(target, &all, static_cast<::HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SetPixel(source, 0, 0, RGB(255, 255, 255));
    ::StretchBlt(target, 2, 2, -1, -1, source, 0, 0, 1, 1, SRCCOPY);
    for (int i = 0; i < 4; ++i) {
        if (::GetPixel(target, i, 2) == RGB(255, 255, 255)) shift.x = 2 - i;
        if (::GetPixel(target, 2, i) == RGB(255, 255, 255)) shift.y = 2 - i;
    }
    ::SelectObject(target, oldTarget);
    ::SelectObject(source, oldSource);
    ::DeleteObject(targetBits);
    ::DeleteObject(sourceBits);
    ::DeleteDC(target);
    ::DeleteDC(source);
    ::ReleaseDC(nullptr, screen);
    return shift;
}

const MirrorShift& mirror_shift()
{
    static const MirrorShift shift = measure_mirror_shift();
    return shift;
}

}  // namespace

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO*,
                       UINT usage)
{
    if (!header || header->biBitCount != 24 || header->biCompression != BI_RGB || header->biWidth <= 0 ||
        header->biHeight == 0 || header->biPlanes != 1)
        return nullptr;
    ::BITMAPINFO info{};
    ::BITMAPINFOHEADER& h = info.bmiHeader;
    h.biSize = sizeof(::BITMAPINFOHEADER);
    h.biWidth = header->biWidth;
    h.biHeight = header->biHeight;
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    const ::HDC screen = hdc ? as<::HDC>(hdc) : ::GetDC(nullptr);
    const ::HBITMAP made = ::CreateDIBitmap(screen, &h, init, bits, &info, usage);
    if (!hdc) ::ReleaseDC(nullptr, screen);
    return as<HBITMAP>(made);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    return as<HBITMAP>(::CreateCompatibleBitmap(as<::HDC>(hdc), width, height));
}

int GetObjectA(HGDIOBJ object, int size, void* out)
{
    if (!object || !out || size < static_cast<int>(sizeof(BITMAP)) || ::GetObjectType(object) != OBJ_BITMAP) return 0;
    ::BITMAP b{};
    if (!::GetObjectA(object, sizeof b, &b)) return 0;
    BITMAP ours;
    ours.bmType = b.bmType;
    ours.bmWidth = b.bmWidth;
    ours.bmHeight = b.bmHeight;
    ours.bmWidthBytes = b.bmWidthBytes;
    ours.bmPlanes = b.bmPlanes;
    ours.bmBitsPixel = b.bmBitsPixel;
    ours.bmBits = b.bmBits;
    *static_cast<BITMAP*>(out) = ours;
    return sizeof(BITMAP);
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return ::BitBlt(as<::HDC>(dst), x, y, width, height, as<::HDC>(src), srcX, srcY, rop);
}

// Pictures are shrunk by averaging, as ours are, not by dropping rows.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop)
{
    const ::HDC target = as<::HDC>(dst);
    ::SetStretchBltMode(target, HALFTONE);
    ::SetBrushOrgEx(target, 0, 0, nullptr);
    if (width < 0) x += mirror_shift().x;
    if (height < 0) y += mirror_shift().y;
    return ::StretchBlt(target, x, y, width, height, as<::HDC>(src), srcX, srcY, srcWidth, srcHeight, rop);
}

}  // namespace platform
