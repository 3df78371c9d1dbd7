// Test support for card pictures.
#include "picture_files.h"

#include <fstream>

#include "platform/api.h"
#include "runner/dialog_runner.h"

using namespace platform;

namespace cards_test {

namespace {

// Appends the lowest byte first, as BMP fields are stored: put(out, 54, 4) adds 36 00 00 00 in
// hexadecimal. bytes must not exceed 4, the width of value.
void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

LRESULT plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

std::vector<std::uint8_t> solid_rows(int width, int height, COLORREF colour)
{
    // Rounds the row up to a multiple of 4 bytes: a width of 2 needs 6 bytes and gets 8. The
    // padding stays zero from the vector's fill.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rows.data() + static_cast<std::size_t>(y) * stride + x * 3;
            // A 24-bit BMP stores blue first, then green, then red.
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
        }
    }
    return rows;
}

std::string bmp_bytes(const BmpFile& f)
{
    std::string out = "BM";
    // The offset is written as given and before_pixels does not change it. A caller adding a
    // colour table must raise offset by the table's size for the header to point at the pixels.
    put(out, static_cast<std::uint32_t>(f.offset + f.pixels.size()), 4);
    put(out, 0, 4);
    put(out, f.offset, 4);
    // The second header is 40 bytes long; with the 14 bytes before it, that gives the default
    // offset of 54.
    put(out, 40, 4);
    put(out, static_cast<std::uint32_t>(f.width), 4);
    put(out, static_cast<std::uint32_t>(f.height), 4);
    put(out, static_cast<std::uint32_t>(f.planes), 2);
    put(out, static_cast<std::uint32_t>(f.bits), 2);
    put(out, static_cast<std::uint32_t>(f.compression), 4);
    put(out, static_cast<std::uint32_t>(f.pixels.size()), 4);
    for (int i = 0; i < 4; ++i) put(out, 0, 4);
    out.append(f.before_pixels.begin(), f.before_pixels.end());
    out.append(f.pixels.begin(), f.pixels.end());
    return out;
}

void write_file(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps newline bytes as they are. The temporary stream closes at the end of the
    // statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_solid_picture(const std::string& path, int width, int height, COLORREF colour)
{
    BmpFile f;
    f.width = width;
    f.height = height;
    f.pixels = solid_rows(width, height, colour);
    write_file(path, bmp_bytes(f));
}

HWND make_current_window(int width, int height)
{
    WNDCLASSA c;
    c.lpszClassName = "cards-test";
    c.lpfnWndProc = &plain_proc;
    RegisterClassA(&c);  // already registered by an earlier test of this process: fine
    // A popup without border or caption has its client area at the window's own corner, so client
    // and screen coordinates agree here.
    hWnd_sim_dialog = CreateWindowExA(0, "cards-test", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                      nullptr, nullptr, nullptr);
    return hWnd_sim_dialog;
}

}  // namespace cards_test
