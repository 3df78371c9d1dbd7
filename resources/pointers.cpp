// The program's mouse pointers: a number for each card position, the emblem,
// the shooting star and the star shown over buttons. Each is 32 x 32 pixels:
// '.' transparent, '#' black, 'o' white, '~' inverted.
#include <array>

#include "resources/resource_tables.h"

using namespace platform;

namespace {

// Builds the list of cursor templates that zarkane_cursors hands to the resource bundle. The
// numbered pointers are computed: a frame is painted into a character grid, then one or two digits
// from a small bitmap font are stamped over it. The other three are drawn by hand as string
// literals. A template holds pointers to its rows rather than the pixels, so the computed grids
// sit in static storage, filled on the first call, while the literals need no such care.
constexpr int PointerSize = 32;

// The number pointers show 1 to 15 in black on white inside a frame of
// inverted pixels, so the frame shows on light and dark ground alike.
constexpr int FrameWidth = 20;
// With the width of 20 this leaves 12 columns to the right and 3 rows below the frame transparent.
constexpr int FrameHeight = 29;
// Takes two pixels off each side, so the white inside is 16 x 25: columns 2 to 17 and rows 2 to
// 26.
constexpr int FrameBorder = 2;
// The hot spot, counted from the top left pixel, lies near the middle of the frame, not at a
// corner. It must stay inside the frame if the frame's size changes.
constexpr int NumberHotX = 9;
constexpr int NumberHotY = 15;

// Digits narrow enough for two of them to fit inside the frame.
constexpr int DigitWidth = 6;
// Must equal the number of strings in DigitFont, and each string must hold ten cells of DigitWidth
// plus the blank columns between them, 69 characters in all.
constexpr int DigitHeight = 11;
// Two digits take 6 + 2 + 6 = 14 columns, which leaves one white column on each side within the 16
// inside the frame.
constexpr int DigitGap = 2;
// The digits 0 to 9 side by side, one blank column between them.
const char* const DigitFont[DigitHeight] = {
    ".####. ..##.. .####. .####. ...##. ###### ..###. ###### .####. .####.",
    "##..## .###.. ##..## ##..## ..###. ##.... .##... ....## ##..## ##..##",
    "##..## ####.. ....## ....## .####. ##.... ##.... ....## ##..## ##..##",
    "##..## ..##.. ....## ....## ##.##. #####. ##.... ...##. ##..## ##..##",
    "##..## ..##.. ...##. ..###. ##.##. ....## #####. ...##. .####. ##..##",
    "##..## ..##.. ..##.. ....## ##.##. ....## ##..## ..##.. ##..## .#####",
    "##..## ..##.. .##... ....## ###### ....## ##..## ..##.. ##..## ....##",
    "##..## ..##.. ##.... ....## ...##. ....## ##..## ..##.. ##..## ....##",
    "##..## ..##.. ##.... ....## ...##. ....## ##..## .##... ##..## ...##.",
    "##..## ..##.. ##.... ##..## ...##. ##..## ##..## .##... ##..## ..##..",
    ".####. ###### ###### .####. ...##. .####. .####. .##... .####. .##...",
};

using PointerRows = std::array<std::array<char, PointerSize + 1>, PointerSize>;

// Stamps only the black pixels, so the white already in the grid shows through the rest of the
// cell. Nothing is checked here: digit must be 0 to 9 and the whole cell must lie inside the grid.
// A digit's cell starts at column digit * 7 of the font, so 3 is read from columns 21 to 26.
void draw_digit(PointerRows& rows, int digit, int left, int top)
{
    for (int y = 0; y < DigitHeight; ++y)
        for (int x = 0; x < DigitWidth; ++x)
            if (DigitFont[y][digit * (DigitWidth + 1) + x] == '#')
                rows[top + y][left + x] = '#';
}

// Paints the frame first and the digits second, since the digits overwrite its white. The layout
// handles one or two digits, so number must be 0 to 99.
PointerRows draw_number_pointer(int number)
{
    PointerRows rows{};
    for (int y = 0; y < PointerSize; ++y) {
        for (int x = 0; x < PointerSize; ++x) {
            char pixel = '.';
            if (x < FrameWidth && y < FrameHeight) {
                // True for columns 0, 1, 18 and 19 and for rows 0, 1, 27 and 28.
                const bool border = x < FrameBorder || y < FrameBorder || x >= FrameWidth - FrameBorder ||
                                    y >= FrameHeight - FrameBorder;
                pixel = border ? '~' : 'o';
            }
            rows[y][x] = pixel;
        }
        // Each row has a 33rd character for the terminator, so that it can be handed out as a C
        // string just like the literal rows below.
        rows[y][PointerSize] = '\0';
    }
    const int digits = number >= 10 ? 2 : 1;
    const int width = digits * DigitWidth + (digits - 1) * DigitGap;
    // Centres the number: one digit starts at column 7, two start at column 3 with the second at
    // column 11. The top is (29 - 11) / 2 = 9, so the digits cover rows 9 to 19.
    const int left = (FrameWidth - width) / 2;
    const int top = (FrameHeight - DigitHeight) / 2;
    if (digits == 2) {
        draw_digit(rows, number / 10, left, top);
        draw_digit(rows, number % 10, left + DigitWidth + DigitGap, top);
    } else {
        draw_digit(rows, number, left, top);
    }
    return rows;
}

// A small cross of five cards above the initials.
CursorTemplate emblem_pointer()
{
    // The fields are the pointer's number, the hot spot's x and y, and the rows from top to
    // bottom. The number follows on from 15, the last computed pointer, and the hot spot lies in
    // the middle card of the cross.
    return {16, 7, 11, {
        "......#####.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#####.....................",
        "................................",
        "#####.#####.#####...............",
        "#ooo#.#ooo#.#ooo#...............",
        "#ooo#.#ooo#.#ooo#...............",
        "#ooo#.#ooo#.#ooo#...............",
        "#ooo#.#ooo#.#ooo#...............",
        "#ooo#.#ooo#.#ooo#...............",
        "#####.#####.#####...............",
        "................................",
        "......#####.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#ooo#.....................",
        "......#####.....................",
        ".ooooooo.oooooooo...............",
        "oo#####ooo######o...............",
        "o##ooo##oooooo##o...............",
        "o##ooo##ooooo##oo...............",
        "o##ooo##oooo##oo................",
        "o##o#o##ooo##ooo................",
        "o##oo##ooo##ooooo...............",
        "oo###o##oo######o...............",
        ".oooooooooooooooo...............",
    }};
}

// A star flying up and to the left, its trails behind it.
CursorTemplate shooting_star_pointer()
{
    // The hot spot is on the star's vertical axis, inside its body and away from the trails. The
    // number 17 is not used in this list.
    return {18, 7, 11, {
        "................................",
        "................................",
        "................................",
        "......###.......................",
        "......#o#.......................",
        "......#o#.......................",
        ".....##o##......................",
        ".....#ooo#......................",
        "######ooo######.................",
        "#ooooooooooooo#.................",
        "##ooooooooooo##.................",
        ".###ooooooo####.................",
        "...##ooooo##.#o#................",
        "...#ooooooo#..#o#...............",
        "...#ooo#ooo#...#o#..............",
        "...#oo###ooo#...#o#.............",
        "...####.####o#...#o#............",
        "........#o#.#o#...#o#...........",
        ".........#o#.#o#...#o#..........",
        "..........#o#.#o#...#o#.........",
        "...........#o#.#o#...#o#........",
        "............#o#.#o#...#o#.......",
        ".............#o#.#o#...#o#......",
        "..............#o#.#o#...#o#.....",
        "...............#o#.#o#...#o#....",
        "................#o#.#o#...#o#...",
        ".................#o#.#o#...#....",
        "..................#o#.#o#.......",
        "...................#o#.#o#......",
        "....................#...#o#.....",
        ".........................#o#....",
        "..........................#o#...",
    }};
}

// The star is symmetrical about column 12, which is also the hot spot's column, so the pointer
// acts from the star's body.
CursorTemplate button_star_pointer()
{
    return {19, 12, 14, {
        "................................",
        "................................",
        "...........###..................",
        "...........#o#..................",
        "...........#o#..................",
        "..........##o##.................",
        "..........#ooo#.................",
        "..........#ooo#.................",
        ".........##ooo##................",
        ".........#ooooo#................",
        ".#########ooooo#########........",
        ".#ooooooooooooooooooooo#........",
        ".###ooooooooooooooooo###........",
        "...##ooooooooooooooo##..........",
        "....##ooooooooooooo##...........",
        ".....###ooooooooo###............",
        ".......#ooooooooo#..............",
        "......##ooooooooo##.............",
        "......#ooooooooooo#.............",
        "......#ooooo#ooooo#.............",
        ".....##ooo#####ooo##............",
        ".....#ooo##...##ooo#............",
        ".....#oo##.....##oo#............",
        ".....####.......####............",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
    }};
}

}  // namespace

// Returns a new vector on each call, but the computed rows are shared by all the results. The
// order is 1 to 15, 16, 18, 19, so a pointer's place in the list does not always give its number.
std::vector<CursorTemplate> zarkane_cursors()
{
    // The templates point into these rows, which live as long as the program.
    static const std::array<PointerRows, 15> number_rows = [] {
        std::array<PointerRows, 15> all{};
        // Number n is kept at index n - 1, and the loop below reads it back the same way. The
        // bound 15 must match the array's size in both loops.
        for (int number = 1; number <= 15; ++number)
            all[number - 1] = draw_number_pointer(number);
        return all;
    }();

    std::vector<CursorTemplate> cursors;
    for (int number = 1; number <= 15; ++number) {
        // Starts with no rows; the loop then adds the 32 row pointers from top to bottom. Copying
        // the template into the list copies these pointers, which stay valid because they refer to
        // the static grids.
        CursorTemplate pointer{number, NumberHotX, NumberHotY, {}};
        for (const auto& row : number_rows[number - 1])
            pointer.rows.push_back(row.data());
        cursors.push_back(pointer);
    }
    cursors.push_back(emblem_pointer());
    cursors.push_back(shooting_star_pointer());
    cursors.push_back(button_star_pointer());
    return cursors;
}
