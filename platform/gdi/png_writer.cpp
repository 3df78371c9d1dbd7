// Writing a surface as an 8-bit RGB PNG file with libpng.

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/gdi/window_dc.h"

namespace platform::gdi {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by jumping back to the setjmp here, so this function
// holds no object with a destructor; the caller owns the file and the row.
bool write_image(png_structp png, png_infop info, std::FILE* file, const Surface& surface, png_byte* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width), static_cast<png_uint_32>(surface.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.height; ++y) {
        const Pixel* in = surface.row(y);
        for (int x = 0; x < surface.width; ++x) {
            row[3 * x] = static_cast<png_byte>(in[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(in[x]);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool write_png(const Surface& surface, const char* path)
{
    if (!path || surface.width <= 0 || surface.height <= 0)
        return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<std::size_t>(surface.width) * 3);
    const bool written = info && write_image(png, info, file.get(), surface, row.data());
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written && std::fflush(file.get()) == 0;
}

}  // namespace platform::gdi
