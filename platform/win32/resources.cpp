// Instance handles naming resource bundles, and the bundles' pointers and
// icons made into Win32 cursors and icons from their character rows.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/portable/resource_pictures.h"
#include "platform/portable/template_lookup.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

using win32::as;
using portable::POINTER_SIZE;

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

// The masks' bits run from the high bit of each byte: clear is AND 1, XOR 0;
// black 0, 0; white 0, 1; inverted 1, 1.
::HCURSOR make_cursor(const CursorTemplate& t)
{
    constexpr int RowBytes = POINTER_SIZE / 8;
    const portable::PointerPixels pixels = portable::pointer_pixels(t);
    std::vector<BYTE> andMask(RowBytes * POINTER_SIZE, 0);
    std::vector<BYTE> xorMask(RowBytes * POINTER_SIZE, 0);
    for (int y = 0; y < POINTER_SIZE; ++y) {
        for (int x = 0; x < POINTER_SIZE; ++x) {
            const std::uint8_t pixel = pixels[y * POINTER_SIZE + x];
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            const int at = y * RowBytes + x / 8;
            if (pixel == portable::POINTER_CLEAR || pixel == portable::POINTER_INVERTED) andMask[at] |= bit;
            if (pixel == portable::POINTER_WHITE || pixel == portable::POINTER_INVERTED) xorMask[at] |= bit;
        }
    }
    return ::CreateCursor(win32::module_instance(), t.hotX, t.hotY, POINTER_SIZE, POINTER_SIZE, andMask.data(),
                          xorMask.data());
}

// The colour picture in a 32-bit top-down bitmap, its clear pixels in the
// monochrome mask.
::HICON make_icon(const IconTemplate& t)
{
    const std::vector<std::uint32_t> argb = portable::icon_pixels(t);
    if (argb.empty()) return nullptr;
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
    std::copy(argb.begin(), argb.end(), static_cast<std::uint32_t*>(bits));
    const int maskRowBytes = (t.width + 15) / 16 * 2;
    std::vector<BYTE> mask(static_cast<std::size_t>(maskRowBytes) * t.height, 0);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            if (argb[static_cast<std::size_t>(y) * t.width + x] == 0)
                mask[static_cast<std::size_t>(y) * maskRowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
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
    const CursorTemplate* found = portable::find_template(bundle->cursors, id);
    if (!found) return nullptr;
    const ::HCURSOR made = make_cursor(*found);
    if (made) made_cursors()[key] = made;
    return as<HCURSOR>(made);
}

HICON LoadIconA(HINSTANCE instance, int id)
{
    if (!instance) return nullptr;
    const ResourceBundle* bundle = instance_resources(instance);
    const auto key = std::make_pair(bundle, id);
    if (const auto it = made_icons().find(key); it != made_icons().end()) return as<HICON>(it->second);
    const IconTemplate* found = portable::find_template(bundle->icons, id);
    if (!found) return nullptr;
    const ::HICON made = make_icon(*found);
    if (made) made_icons()[key] = made;
    return as<HICON>(made);
}

}  // namespace platform
