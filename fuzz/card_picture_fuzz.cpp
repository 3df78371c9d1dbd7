// The card picture reader on any file content: a picture is made exactly when
// the headers describe an uncompressed 24-bit picture of at most 4096 x 4096
// whose rows the file holds, and it has the size they give.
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
        // Every claimed row in the file, the last one's padding aside.
        const std::int64_t stride = (width * 3 + 3) / 4 * 4;
        readable = stored(data + 26, 2) == 1 && stored(data + 28, 2) == 24 && stored(data + 30, 4) == 0 && width > 0 &&
                   height > 0 && width <= 4096 && height <= 4096 &&
                   static_cast<std::int64_t>(size) >= 54 + stride * (height - 1) + width * 3;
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
