// The card picture reader on any file content: a picture is made exactly when
// the headers describe an uncompressed 24-bit picture of a sensible size, and
// it has the size they give.
#include <cstdint>
#include <string>

#include "cards/card_pictures.h"
#include "fuzz/fuzz_support.h"
#include "platform/gdi.h"

namespace {
std::int32_t stored(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return static_cast<std::int32_t>(value);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::enter_fresh_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes("card.bmp", std::string(reinterpret_cast<const char*>(data), size));
    const platform::HBITMAP bitmap = LoadBitmapFile("card.bmp");

    bool readable = size >= 54;
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (readable) {
        width = stored(data + 18, 4);
        height = stored(data + 22, 4);
        if (height < 0) height = -height;
        readable = stored(data + 26, 2) == 1 && stored(data + 28, 2) == 24 && stored(data + 30, 4) == 0 && width > 0 &&
                   height > 0 && width <= 16384 && height <= 16384 && width * height <= 64LL * 1024 * 1024;
    }
    FUZZ_CHECK((bitmap != nullptr) == readable, "a picture made or refused against its headers");
    if (bitmap) {
        platform::BITMAP size_read;
        FUZZ_CHECK(platform::GetObjectA(bitmap, sizeof size_read, &size_read) == sizeof size_read &&
                       size_read.bmWidth == width && size_read.bmHeight == height,
                   "the picture's size");
        platform::DeleteObject(bitmap);
    }
    return 0;
}
