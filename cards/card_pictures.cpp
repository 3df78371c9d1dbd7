// Card pictures: reading them from the image directory and drawing a reading.
#include "cards/card_pictures.h"

#include <cstdint>
#include <new>
#include <vector>

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"
#include "settings/settings_file.h"
#include "spreads/spread_variables.h"

using namespace platform;

int CardNumber[15] = {};
int usd[15] = {};
HBITMAP BitmapHandle[15] = {};
BITMAP bm;
// The pictures of the last world are no longer shown anywhere.
const ModuleReset delete_pictures([] {
    for (HBITMAP picture : BitmapHandle)
        if (picture) DeleteObject(picture);
});
// Put back to these values each time the program's world starts anew.
const StartValues start_values(CardNumber, usd, BitmapHandle, bm);

namespace {

constexpr long FileHeaderSize = 14;
constexpr long InfoHeaderSize = 40;
constexpr long PixelStart = FileHeaderSize + InfoHeaderSize;  // pixels are read from here, whatever the header says
// A card picture is never larger than this either way; a header that claims
// more describes no card and would take the memory of many readings.
constexpr std::int64_t MaxSide = 4096;

std::uint32_t little_endian(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The information header as stored at offset 14.
BITMAPINFOHEADER info_header(const std::uint8_t* bytes)
{
    BITMAPINFOHEADER h;
    h.biSize = little_endian(bytes, 4);
    h.biWidth = static_cast<LONG>(little_endian(bytes + 4, 4));
    h.biHeight = static_cast<LONG>(little_endian(bytes + 8, 4));
    h.biPlanes = static_cast<WORD>(little_endian(bytes + 12, 2));
    h.biBitCount = static_cast<WORD>(little_endian(bytes + 14, 2));
    h.biCompression = little_endian(bytes + 16, 4);
    h.biSizeImage = little_endian(bytes + 20, 4);
    h.biXPelsPerMeter = static_cast<LONG>(little_endian(bytes + 24, 4));
    h.biYPelsPerMeter = static_cast<LONG>(little_endian(bytes + 28, 4));
    h.biClrUsed = little_endian(bytes + 32, 4);
    h.biClrImportant = little_endian(bytes + 36, 4);
    return h;
}

// The bytes of the rows the header describes, each row padded to 4 bytes.
std::size_t pixel_bytes(const BITMAPINFOHEADER& h)
{
    const std::size_t height = static_cast<std::size_t>(h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight)
                                                                        : h.biHeight);
    const std::size_t stride = (static_cast<std::size_t>(h.biWidth) * 3 + 3) & ~static_cast<std::size_t>(3);
    return stride * height;
}

// Only uncompressed 24-bit single-plane pictures of a card's possible size
// are read, from a file that holds every row they claim (the last row's
// padding may be missing); a picture stored top-down (negative height) is
// one of them.
bool readable_picture(const BITMAPINFOHEADER& h, long file_size)
{
    const std::int64_t width = h.biWidth;
    const std::int64_t height = h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight;
    if (h.biBitCount != 24 || h.biCompression != BI_RGB || h.biPlanes != 1 || width <= 0 || height <= 0 ||
        width > MaxSide || height > MaxSide)
        return false;
    const std::int64_t stride = (width * 3 + 3) & ~std::int64_t{3};
    return file_size >= PixelStart + stride * (height - 1) + width * 3;
}

HBITMAP read_picture(int file)
{
    std::uint8_t headers[PixelStart];
    if (file_read(file, headers, PixelStart) != PixelStart) return nullptr;
    BITMAPINFOHEADER header = info_header(headers + FileHeaderSize);
    if (!readable_picture(header, file_length(file))) return nullptr;
    header.biSize = InfoHeaderSize;

    // The last row's missing padding reads as zeros.
    std::vector<std::uint8_t> pixels(pixel_bytes(header), 0);
    std::size_t stored = 0;
    while (stored < pixels.size()) {
        const std::size_t chunk = std::min<std::size_t>(pixels.size() - stored, 1u << 30);
        const int got = file_read(file, pixels.data() + stored, static_cast<unsigned>(chunk));
        if (got <= 0) break;
        stored += static_cast<std::size_t>(got);
    }

    const HDC window = GetDC(hWnd_sim_dialog);
    BITMAPINFO info;
    info.bmiHeader = header;
    const HBITMAP bitmap = CreateDIBitmap(window, &header, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS);
    if (window) ReleaseDC(hWnd_sim_dialog, window);
    return bitmap;
}

bool stored_size(HBITMAP bitmap, BITMAP* size)
{
    return bitmap && GetObjectA(bitmap, sizeof(BITMAP), size) == sizeof(BITMAP);
}

void release_picture(HBITMAP& bitmap)
{
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
}

}  // namespace

std::string card_picture_path(int card)
{
    return std::string(CardDir) + std::to_string(card) + ".bmp";
}

HBITMAP LoadBitmapFile(const char* path)
{
    const int file = file_open(path, OPEN_READ | OPEN_BINARY);
    if (file < 0) return nullptr;
    // Memory that cannot be had leaves the picture out, as a malformed file does.
    HBITMAP bitmap = nullptr;
    try {
        bitmap = read_picture(file);
    } catch (const std::bad_alloc&) {
        bitmap = nullptr;
    }
    file_close(file);
    return bitmap;
}

void DrawBitmap(HBITMAP bitmap, int top, int left, int width, int height)
{
    BITMAP size;
    if (!stored_size(bitmap, &size)) return;
    const HDC window = GetDC(hWnd_sim_dialog);
    if (!window) return;
    const HDC memory = CreateCompatibleDC(window);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    StretchBlt(window, left, top, width, height, memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(hWnd_sim_dialog, window);
}

void DrawNamedBitmap(HBITMAP bitmap, int top, int left, int width, int height, const char* name)
{
    DrawBitmap(bitmap, top, left, width, height);
    BITMAP size;
    if (!stored_size(bitmap, &size)) return;
    // A negative extent reaches back from the origin, which it keeps.
    const int x = width < 0 ? left + width + 1 : left;
    const int y = height < 0 ? top + height + 1 : top;
    const RECT box{x, y, x + (width < 0 ? -width : width), y + (height < 0 ? -height : height)};
    describe_drawn_picture(hWnd_sim_dialog, box, name);
}

void GetBitmapHandles()
{
    const int positions = position_count();
    for (int i = 0; i < positions; ++i) {
        release_picture(BitmapHandle[i]);
        BitmapHandle[i] = LoadBitmapFile(card_picture_path(CardNumber[i]).c_str());
    }
    // Positions beyond this spread keep no picture of an earlier, larger reading.
    for (int i = positions; i < MAX_POSITIONS; ++i) release_picture(BitmapHandle[i]);
}

void DrawCards()
{
    GetBitmapHandles();
    if (!stored_size(BitmapHandle[0], &bm)) {
        bm = BITMAP{};
        bm.bmWidth = StretchCardWidth;
        bm.bmHeight = StretchCardLength;
    }
    for (int i = 0; i < MAX_POSITIONS; ++i) {
        RECT& r = CardRect[i];
        if (horizontal[i]) {
            r.right = r.left + bm.bmHeight;
            r.bottom = r.top + bm.bmWidth;
        } else {
            r.right = r.left + bm.bmWidth;
            r.bottom = r.top + bm.bmHeight;
        }
    }
    RefreshBitBlt();
}

void RefreshBitBlt()
{
    const int W = StretchCardWidth;
    const int L = StretchCardLength;
    const int positions = position_count();
    for (int i = 0; i < positions; ++i) {
        const int x = CardRect[i].left;
        const int y = CardRect[i].top;
        if (horizontal[i]) {
            // Sideways cards are squeezed into a landscape box, never turned.
            DrawBitmap(BitmapHandle[i], y, x, L, W);
        } else if (usd[i] == 1) {
            DrawBitmap(BitmapHandle[i], y + W + 58, x + L - 60, -W, -L);
        } else {
            DrawBitmap(BitmapHandle[i], y, x, W, L);
        }
    }
}

void ReleaseCardPictures()
{
    for (HBITMAP& bitmap : BitmapHandle) release_picture(bitmap);
}
