// Card pictures: reading BMP files that may be malformed, and drawing them
// upright, turned and squeezed.
#include "cards/card_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "bmp_file.h"
#include "drawing_window.h"
#include "platform/api.h"
#include "program_world.h"
#include "runner/dialog_runner.h"
#include "settings/child_process.h"

using namespace platform;
using namespace cards_test;
using namespace test_bmp;

// gcc tells of the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested rather than joined with &&, since a preprocessor that lacks
// __has_feature could not parse it in the same condition.
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// Tests both halves of the picture code: LoadBitmapFile, given files built field by field and then
// spoilt or cut short, and DrawBitmap, judged by pixels read back from the current window.
// Pictures of one red and one blue row show which way up they were read or drawn. The memory test
// sets its limit in a child process, so that the tests after it keep their full address space.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
// The largest size_t, which no file here reaches, marks a case whose file is written whole.
constexpr std::size_t kAll = ~std::size_t{0};

COLORREF bitmap_pixel(HBITMAP bitmap, int x, int y)
{
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const COLORREF colour = GetPixel(memory, x, y);
    // The bitmap must be out of the memory context before its owner deletes it, as GDI does not
    // delete a bitmap that is still selected.
    SelectObject(memory, previous);
    DeleteDC(memory);
    return colour;
}

COLORREF window_pixel(int x, int y)
{
    // Reads the client area of the current window, so make_current_window has to be called first.
    const HDC dc = GetDC(hWnd_sim_dialog);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hWnd_sim_dialog, dc);
    return colour;
}

// Two rows: red at the bottom (stored first), blue on top.
std::vector<std::uint8_t> red_under_blue()
{
    // A row of two pixels takes 6 bytes of colour and 2 of padding, so the two rows come to 16
    // bytes.
    std::vector<std::uint8_t> rows = solid_rows(2, 1, Red);
    const std::vector<std::uint8_t> top = solid_rows(2, 1, Blue);
    rows.insert(rows.end(), top.begin(), top.end());
    return rows;
}

}  // namespace

TEST(LoadBitmapFile, ReadsWellFormedPicturesAndRefusesMalformedOnes)
{
    ProgramWorld h;
    struct Case {
        const char* what;
        BmpFile file;
        std::size_t cut;  // bytes kept of the file
        bool loads;
        COLORREF top;
        COLORREF bottom;
    };
    BmpFile plain;
    plain.pixels = red_under_blue();

    BmpFile with_colour_table = plain;  // the table's bytes are taken as the bottom row
    with_colour_table.before_pixels = solid_rows(2, 1, Green);
    // The header now places the pixels at byte 62, but the expected colours are red above green:
    // rows are taken from byte 54, right behind the headers, and the blue row is left over.
    with_colour_table.offset = 54 + 8;

    BmpFile top_down = plain;
    // A negative height means the first stored row is the top one, so the same bytes now show red
    // above blue.
    top_down.height = -2;

    // Works on a copy of plain, so each case differs from a good file only in what its lambda
    // sets.
    auto changed = [&](auto change) {
        BmpFile f = plain;
        change(f);
        return f;
    };
    // The plain file has 54 + 16 = 70 bytes. Cut to 62 it holds one row of two and is refused; cut
    // to 68 it lacks only the last row's padding and still loads.
    const Case cases[] = {
        {"plain", plain, kAll, true, Blue, Red},
        {"colour table before the pixels", with_colour_table, kAll, true, Red, Green},
        {"top-down rows", top_down, kAll, true, Red, Blue},
        {"file shorter than its rows", plain, 54 + 8, false, 0, 0},
        {"last row without its padding", plain, 54 + 8 + 6, true, Blue, Red},
        {"8 bits", changed([](BmpFile& f) { f.bits = 8; }), kAll, false, 0, 0},
        {"compressed", changed([](BmpFile& f) { f.compression = 1; }), kAll, false, 0, 0},
        {"two planes", changed([](BmpFile& f) { f.planes = 2; }), kAll, false, 0, 0},
        {"width 0", changed([](BmpFile& f) { f.width = 0; }), kAll, false, 0, 0},
        {"height 0", changed([](BmpFile& f) { f.height = 0; }), kAll, false, 0, 0},
        {"negative width", changed([](BmpFile& f) { f.width = -2; }), kAll, false, 0, 0},
        {"width 4097", changed([](BmpFile& f) { f.width = 4097; }), kAll, false, 0, 0},
        {"height -4097", changed([](BmpFile& f) { f.height = -4097; }), kAll, false, 0, 0},
        // Headers alone that claim a huge picture.
        {"16000 x 4000 in 54 bytes", changed([](BmpFile& f) { f.width = 16000; f.height = 4000; f.pixels.clear(); }), kAll, false, 0, 0},
        {"16384 x 4096 in 54 bytes", changed([](BmpFile& f) { f.width = 16384; f.height = 4096; f.pixels.clear(); }), kAll, false, 0, 0},
        {"4096 x 4096 in 54 bytes", changed([](BmpFile& f) { f.width = f.height = 4096; f.pixels.clear(); }), kAll, false, 0, 0},
        {"shorter than its headers", plain, 40, false, 0, 0},
        {"empty", plain, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string bytes = bmp_bytes(c.file);
        if (c.cut != kAll) bytes.resize(c.cut);
        write_file("card.bmp", bytes);
        const HBITMAP bitmap = LoadBitmapFile("card.bmp");
        EXPECT_EQ(bitmap != nullptr, c.loads) << c.what;
        if (bitmap) {
            // Colours are compared only for a picture that loaded; the zeros in refused cases are
            // fillers.
            EXPECT_EQ(bitmap_pixel(bitmap, 0, 0), c.top) << c.what;
            EXPECT_EQ(bitmap_pixel(bitmap, 0, 1), c.bottom) << c.what;
        }
        if (bitmap) DeleteObject(bitmap);
    }
    EXPECT_EQ(LoadBitmapFile("missing.bmp"), nullptr);
}

TEST(LoadBitmapFile, MemoryThatCannotBeHadLeavesThePictureOut)
{
#if defined(UNDER_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit would leave";
#else
    ProgramWorld h;
    BmpFile large;
    large.width = large.height = 2048;
    // A row of 2048 * 3 = 6144 bytes is already a multiple of 4 and needs no padding.
    large.pixels.assign(2048 * 3 * 2048, 0x40);
    write_file("large.bmp", bmp_bytes(large));
    large.pixels.clear();
    // clear keeps the buffer's capacity; this asks for the memory back before the child measures
    // its size.
    large.pixels.shrink_to_fit();
    // The file's rows (12 MB) find room, the bitmap's pixels (16 MB) do not.
    const std::string failure = in_child([] {
        long pages = 0;
        // The first number in statm is the size of the process's address space in pages.
        std::ifstream("/proc/self/statm") >> pages;
        // RLIMIT_AS covers the whole address space, so the present size is added to the allowance.
        // The extra 14 MiB (14,680,064 bytes) lie between the 12,582,912 bytes of rows and the
        // 16,777,216 of pixels at four bytes each.
        const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (14u << 20);
        const rlimit limit{room, room};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) return std::string("no address space limit");
        return std::string(LoadBitmapFile("large.bmp") == nullptr ? "" : "the picture was made");
    });
    EXPECT_EQ(failure, "");
    // The same file loads here without the limit, which shows that the child's refusal came from
    // memory and not from the file.
    const HBITMAP bitmap = LoadBitmapFile("large.bmp");
    EXPECT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
#endif
}

TEST(DrawBitmap, StretchesIntoTheBoxTurnsWithNegativeExtentsAndKeepsTheBitmap)
{
    ProgramWorld h;
    make_current_window(300, 300);
    BmpFile f;
    f.pixels = red_under_blue();
    write_file("card.bmp", bmp_bytes(f));
    const HBITMAP bitmap = LoadBitmapFile("card.bmp");
    ASSERT_NE(bitmap, nullptr);

    // Upright 70 x 129 at (20, 10): blue on top, red below; twice, the same.
    for (int round = 0; round < 2; ++round) {
        // The top edge comes before the left one. The box covers x 20 to 89 and y 10 to 138, so
        // the pixels at x 90 and y 139 lie just outside. The second round shows that drawing
        // leaves the bitmap usable.
        DrawBitmap(bitmap, 10, 20, 70, 129);
        EXPECT_EQ(window_pixel(20, 10), Blue);
        EXPECT_EQ(window_pixel(89, 138), Red);
        EXPECT_NE(window_pixel(90, 10), Blue);
        EXPECT_NE(window_pixel(20, 139), Red);
    }
    // Turned half a circle in the same box, drawn from its far corner.
    DrawBitmap(bitmap, 10 + 128, 20 + 69, -70, -129);
    // From (89, 138), extents of -70 and -129 run back to x 20 and y 10: the same box with its
    // corners swapped.
    EXPECT_EQ(window_pixel(20, 10), Red);
    EXPECT_EQ(window_pixel(89, 138), Blue);

    // Nothing, and no harm, for an empty or a released picture.
    const COLORREF before = window_pixel(150, 150);
    // The point (150, 150) lies outside the box drawn above, so any change there would come from
    // these calls.
    DrawBitmap(nullptr, 150, 150, 70, 129);
    DeleteObject(bitmap);
    DrawBitmap(bitmap, 150, 150, 70, 129);
    EXPECT_EQ(window_pixel(150, 150), before);
}
