// Bitmaps in the screen's pixel format: made from 24-bit device-independent
// pixels or blank, and their dimensions.

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/window_dc.h"

namespace platform {

using namespace platform::gdi;

namespace {

// Large enough for any picture the program shows, small enough that a corrupt
// header cannot make us allocate gigabytes.
constexpr std::int64_t max_side = 16384;
constexpr std::int64_t max_pixels = 64LL * 1024 * 1024;

bool sane_size(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= max_side && height <= max_side && width * height <= max_pixels;
}

}  // namespace

namespace {

HBITMAP create_dib_bitmap(const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                          UINT usage)
{
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    const std::int64_t width = header->biWidth;
    const std::int64_t height = header->biHeight < 0 ? -static_cast<std::int64_t>(header->biHeight) : header->biHeight;
    if (!sane_size(width, height))
        return nullptr;
    Surface surface(static_cast<int>(width), static_cast<int>(height), 0);
    if (!(init & CBM_INIT))
        return add_object(Bitmap{std::move(surface)});

    const BITMAPINFOHEADER& format = info ? info->bmiHeader : *header;
    if (!bits || usage != DIB_RGB_COLORS || format.biBitCount != 24 || format.biCompression != BI_RGB ||
        format.biPlanes != 1 || format.biWidth != header->biWidth || format.biHeight != header->biHeight)
        return nullptr;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
    const bool bottom_up = format.biHeight > 0;
    const auto* data = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < surface.height; ++y) {
        const std::uint8_t* src = data + stride * static_cast<std::size_t>(bottom_up ? surface.height - 1 - y : y);
        Pixel* dst = surface.row(y);
        for (int x = 0; x < surface.width; ++x, src += 3)
            dst[x] = (static_cast<Pixel>(src[2]) << 16) | (static_cast<Pixel>(src[1]) << 8) | src[0];
    }
    return add_object(Bitmap{std::move(surface)});
}

}  // namespace

// The caller gives no length for bits: the rows the header describes (width x
// 3 bytes, padded to 4, times |height|) are trusted to be there, as the
// platform does. Headers other than uncompressed 24-bit ones give NULL, and
// so does a bitmap whose pixels find no memory.
HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage)
{
    try {
        return create_dib_bitmap(header, init, bits, info, usage);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// A blank (black) bitmap; NULL for a dead context, a size that is empty or
// absurd, or pixels that find no memory.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    if (hdc && !find_dc(hdc))
        return nullptr;
    if (!sane_size(width, height))
        return nullptr;
    try {
        return add_object(Bitmap{Surface(width, height, 0)});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int GetObjectA(HGDIOBJ object, int size, void* out)
{
    const Bitmap* bitmap = object_as<Bitmap>(find_object(object));
    if (!bitmap)
        return 0;
    if (!out)
        return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP info;
    info.bmWidth = bitmap->surface.width;
    info.bmHeight = bitmap->surface.height;
    info.bmWidthBytes = bitmap->surface.width * 4;
    std::memcpy(out, &info, sizeof info);
    return sizeof(BITMAP);
}

}  // namespace platform

namespace platform::gdi {

const Surface* bitmap_surface(HBITMAP bitmap)
{
    const Bitmap* b = object_as<Bitmap>(find_object(bitmap));
    return b ? &b->surface : nullptr;
}

}  // namespace platform::gdi
