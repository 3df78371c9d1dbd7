// Instance handles naming resource bundles, and the bundles' pointers and
// icons made into Win32 cursors and icons from their character rows.
#include <map>
#include <utility>
#include <vector>

#include "platform/win32/win32.h"

namespace platform {
namespace {

using win32::as;

constexpr int PointerSize = 32;

// Each bundle's pointers and icons are made once and live as long as the
// program: a class keeps using the one it was given.
std::map<std::pair<const ResourceBundle*, int>, ::HCURSOR>& made_cursors()
{
    static std::map<std::pair<const ResourceBundle*, int>, ::HCURSOR> made;
    return made;
}

std::map<std::pair<const ResourceBundle*, int>, ::HICON>& made_icons()
{
    static std::map<std::pair<const ResourceBundle*, int>, ::HICON> made;
    return made;
}

char row_char(const std::vector<const char*>& rows, int x, int y)
{
    if (y >= static_cast<int>(rows.size()) || !rows[y]) return '.';
    for (int i = 0; i <= x; ++i)
        if (rows[y][i] == '\0') return '.';
    return rows[y][x];
}

// '.' transparent (AND 1, XOR 0), '#' black (0, 0), 'o' white (0, 1),
// '~' inverted (1, 1): the masks' bits run from the high bit of each byte.
::HCURSOR make_cursor(const CursorTemplate& t)
{
    constexpr int RowBytes = PointerSize / 8;
    std::vector<BYTE> andMask(RowBytes * PointerSize, 0);
    std::vector<BYTE> xorMask(RowBytes * PointerSize, 0);
    for (int y = 0; y < PointerSize; ++y) {
        for (int x = 0; x < PointerSize; ++x) {
            const char c = row_char(t.rows, x, y);
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            const int at = y * RowBytes + x / 8;
            if (c != '#' && c != 'o') andMask[at] |= bit;
            if (c == 'o' || c == '~') xorMask[at] |= bit;
        }
    }
    return ::CreateCursor(win32::module_instance(), t.hotX, t.hotY, PointerSize, PointerSize, andMask.data(),
                          xorMask.data());
}

// The colour picture in a 32-bit top-down bitmap, its transparent pixels in
// the monochrome mask.
::HICON make_icon(const IconTemplate& t)
{
    if (t.width <= 0 || t.height <= 0) return nullptr;
    ::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = t.width;
    info.bmiHeader.biHeight = -t.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const ::HBITMAP colour = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colour) return nullptr;
    const int maskRowBytes = (t.width + 15) / 16 * 2;
    std::vector<BYTE> mask(static_cast<std::size_t>(maskRowBytes) * t.height, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            const char key = row_char(t.rows, x, y);
            COLORREF c = 0;
            bool found = false;
            for (const IconPaletteEntry& e : t.palette) {
                if (e.key == key) {
                    c = e.colour;
                    found = true;
                }
            }
            if (key == ' ' || !found) {
                mask[static_cast<std::size_t>(y) * maskRowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                pixels[y * t.width + x] = 0;
            } else {
                pixels[y * t.width + x] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            }
        }
    }
    const ::HBITMAP maskBitmap = ::CreateBitmap(t.width, t.height, 1, 1, mask.data());
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmColor = colour;
    icon.hbmMask = maskBitmap;
    const ::HICON made = maskBitmap ? ::CreateIconIndirect(&icon) : nullptr;
    ::DeleteObject(colour);
    if (maskBitmap) ::DeleteObject(maskBitmap);
    return made;
}

}  // namespace

// The handle is the bundle's address: a Win32 instance names the program
// file, ours the tables the program was built with.
HINSTANCE make_instance(const ResourceBundle& bundle)
{
    return reinterpret_cast<HINSTANCE>(const_cast<ResourceBundle*>(&bundle));
}

const ResourceBundle* instance_resources(HINSTANCE instance)
{
    return reinterpret_cast<const ResourceBundle*>(instance);
}

HCURSOR LoadCursorA(HINSTANCE instance, int id)
{
    if (!instance) {
        // Our IDC_ARROW and IDC_IBEAM, the numbers of the standard pointers.
        if (id != 32512 && id != 32513) return nullptr;
        return as<HCURSOR>(::LoadCursorA(nullptr, MAKEINTRESOURCEA(id)));
    }
    const ResourceBundle* bundle = instance_resources(instance);
    const auto key = std::make_pair(bundle, id);
    if (const auto it = made_cursors().find(key); it != made_cursors().end()) return as<HCURSOR>(it->second);
    for (const CursorTemplate& t : bundle->cursors) {
        if (t.id != id) continue;
        const ::HCURSOR made = make_cursor(t);
        if (made) made_cursors()[key] = made;
        return as<HCURSOR>(made);
    }
    return nullptr;
}

HICON LoadIconA(HINSTANCE instance, int id)
{
    if (!instance) return nullptr;
    const ResourceBundle* bundle = instance_resources(instance);
    const auto key = std::make_pair(bundle, id);
    if (const auto it = made_icons().find(key); it != made_icons().end()) return as<HICON>(it->second);
    for (const IconTemplate& t : bundle->icons) {
        if (t.id != id) continue;
        const ::HICON made = make_icon(t);
        if (made) made_icons()[key] = made;
        return as<HICON>(made);
    }
    return nullptr;
}

}  // namespace platform
