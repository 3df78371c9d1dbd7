// The report's card pictures as baseline JPEG files, through libjpeg.
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "tools/deck/picture_files.h"

// After our headers: libjpeg defines TRUE and FALSE as macros.
#include <jpeglib.h>

namespace deck {

namespace {

// libjpeg reports fatal errors through a callback that must not return.
struct ErrorTrap {
    // Must stay the first member: libjpeg holds a pointer to it, which leave_on_error casts back
    // to the whole trap.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leave_on_error(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->escape, 1);
}

}  // namespace

bool write_jpeg(const platform::gdi::Surface& picture, const std::string& path, int quality)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;

    // Built before setjmp, so a jump back does not skip its construction and the early return
    // still frees it.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
    jpeg_compress_struct info;
    ErrorTrap trap;
    // jpeg_std_error fills in all the handlers, so error_exit has to be replaced after it.
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leave_on_error;
    // Zero on the direct call; a libjpeg error comes back here with 1.
    if (setjmp(trap.escape) != 0) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return false;
    }

    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set already, and would overwrite a quality set before it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop has no counter of its own.
    while (info.next_scanline < info.image_height) {
        const platform::gdi::Pixel* source = picture.row(static_cast<int>(info.next_scanline));
        for (int x = 0; x < picture.width; ++x) {
            row[x * 3] = static_cast<JSAMPLE>((source[x] >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<JSAMPLE>((source[x] >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<JSAMPLE>(source[x] & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered data, so a full disk may show only here.
    return std::fclose(file) == 0;
}

}  // namespace deck
