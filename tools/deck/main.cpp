// zarkane-deck: writes the default deck into a folder: the card pictures
// 1.bmp .. 78.bmp, the report's 1.jpg .. 78.jpg, quorval2.gif and
// quorvals.gif. With --icon it writes the program's icon as a PNG instead,
// with --sounds the three reading sounds sound1.wav .. sound3.wav.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/resources.h"
#include "resources/resources.h"
#include "tools/deck/canvas.h"
#include "tools/deck/chimes.h"
#include "tools/deck/deck_order.h"
#include "tools/deck/face_layout.h"
#include "tools/deck/icon_drawing.h"
#include "tools/deck/icon_png.h"
#include "tools/deck/picture_files.h"
#include "tools/deck/report_pictures.h"

namespace {

// Faces are drawn at four times the picture size and filtered down to it.
// The report's JPEGs have the same size as the bitmaps: a taller picture
// would reach past the lines of its card's text on the page, pushing the next
// card's picture to the right of it instead of to the left margin.
constexpr int supersample = 4;
constexpr int jpeg_quality = 90;

int usage()
{
    std::fprintf(stderr,
                 "usage: zarkane-deck FOLDER          write the card pictures and report pictures\n"
                 "       zarkane-deck --icon FILE.png [SIZE]   write the program's icon, SIZE from 16 to 1024\n"
                 "                                             pixels (default 128)\n"
                 "       zarkane-deck --sounds FOLDER        write the reading sounds sound1.wav .. sound3.wav\n");
    return 2;
}

bool fail(const std::string& message)
{
    std::fprintf(stderr, "zarkane-deck: %s\n", message.c_str());
    return false;
}

bool write_deck(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return fail("cannot make the folder " + folder.string() + ": " + error.message());

    for (int card = 1; card <= deck::card_count; ++card) {
        deck::Canvas canvas(deck::face_width, deck::face_height, supersample);
        if (!canvas.ok()) return fail("the drawing layer gave no bitmap to draw the cards on");
        deck::draw_face(canvas, card);
        const std::string stem = (folder / std::to_string(card)).string();
        const platform::gdi::Surface face = deck::downscale(*canvas.surface(), supersample);
        if (!deck::write_bmp(face, stem + ".bmp")) return fail("cannot write " + stem + ".bmp");
        if (!deck::write_jpeg(face, stem + ".jpg", jpeg_quality)) return fail("cannot write " + stem + ".jpg");
    }

    const platform::gdi::Surface background = deck::draw_report_background();
    const platform::gdi::Surface logo = deck::draw_report_logo();
    if (background.pixels.empty() || logo.pixels.empty())
        return fail("the drawing layer gave no bitmap to draw the report pictures on");
    if (!deck::write_gif(background, (folder / "quorval2.gif").string())) return fail("cannot write quorval2.gif");
    if (!deck::write_gif(logo, (folder / "quorvals.gif").string())) return fail("cannot write quorvals.gif");
    return true;
}

bool write_sounds(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return fail("cannot make the folder " + folder.string() + ": " + error.message());
    if (!deck::write_chimes(folder)) return fail("cannot write the sounds into " + folder.string());
    return true;
}

// The icon is drawn afresh at the size asked for; the bounds keep it
// recognisable at the small end and a sensible size in memory at the large.
constexpr int smallest_icon = 16;
constexpr int largest_icon = 1024;

bool write_icon(const std::string& path, const char* size_text)
{
    char* end = nullptr;
    const long size = size_text ? std::strtol(size_text, &end, 10) : 128;
    if ((size_text && (end == size_text || *end != '\0')) || size < smallest_icon || size > largest_icon)
        return fail("the icon size must be from " + std::to_string(smallest_icon) + " to " +
                    std::to_string(largest_icon) + " pixels");
    for (const platform::IconTemplate& icon : zarkane_resources().icons) {
        if (icon.id != 1) continue;
        const deck::IconPicture picture = deck::draw_icon(icon, static_cast<int>(size));
        if (picture.rgba.empty()) return fail("the drawing layer gave no bitmap to draw the icon on");
        if (!deck::write_icon_png(picture, path)) return fail("cannot write " + path);
        return true;
    }
    return fail("the program's resources hold no icon 1");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--icon") {
        if (argc > 4) return usage();
        return write_icon(argv[2], argc == 4 ? argv[3] : nullptr) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--sounds") return write_sounds(argv[2]) ? 0 : 1;
    if (argc != 2 || argv[1][0] == '-') return usage();
    return write_deck(argv[1]) ? 0 : 1;
}
