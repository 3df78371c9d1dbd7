// The icon resource turned into an RGBA PNG through libpng.
#include "tools/deck/icon_png.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

namespace deck {

namespace {

// libpng reports errors by jumping back here; nothing with a destructor lives in this frame.
bool write_rgba(std::FILE* file, const png_byte* rgba, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<std::size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_icon_png(const platform::IconTemplate& icon, int scale, const std::string& path)
{
    const int width = icon.width * scale;
    const int height = icon.height * scale;
    std::vector<png_byte> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < icon.height && y < static_cast<int>(icon.rows.size()); ++y) {
        const char* row = icon.rows[static_cast<std::size_t>(y)];
        const int length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < icon.width && x < length; ++x) {
            if (row[x] == ' ') continue;
            for (const platform::IconPaletteEntry& entry : icon.palette) {
                if (entry.key != row[x]) continue;
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) {
                        png_byte* out = &rgba[(static_cast<std::size_t>(y * scale + sy) * width + x * scale + sx) * 4];
                        out[0] = platform::GetRValue(entry.colour);
                        out[1] = platform::GetGValue(entry.colour);
                        out[2] = platform::GetBValue(entry.colour);
                        out[3] = 255;
                    }
                }
                break;
            }
        }
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = write_rgba(file, rgba.data(), width, height);
    return std::fclose(file) == 0 && written;
}

}  // namespace deck
