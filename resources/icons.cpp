// The program's emblem as its icons: a card with a golden star on a night
// sky, large for the program file and small for the windows.
#include "resources/resource_tables.h"

using namespace platform;

namespace {

// Colours both sizes share: the card, its star and the sparkles of the sky.
constexpr IconPaletteEntry Sparkle{'*', RGB(255, 255, 255)};
// The arms form a cross around one '*'. In the large icon they reach two pixels each way, as in
// "++*++" with two '+' above and two below; in the small one they reach a single pixel. These
// shared entries use letters and signs, which leaves the digits free for each icon's sky.
constexpr IconPaletteEntry SparkleArm{'+', RGB(170, 180, 240)};
// A dark outline one pixel wide in both sizes. Its top and bottom runs start one column further in
// than its sides, so the card's four corner pixels keep the sky colour and the card looks slightly
// rounded.
constexpr IconPaletteEntry CardEdge{'k', RGB(20, 16, 32)};
// The gold frame inside the outline is two pixels thick in the large icon and one in the small, so
// it keeps its weight when the picture is halved.
constexpr IconPaletteEntry CardBorder{'g', RGB(212, 168, 60)};
// The face measures 24 by 48 pixels in the large icon and 12 by 24 in the small, the same
// proportions. The star is drawn over it, so a change to the star's shape has to give the pixels
// it frees back to 'w'.
constexpr IconPaletteEntry CardFace{'w', RGB(250, 244, 222)};
// Fills the inside of the star; in the rows it is bounded by StarEdge on both sides and doesn't
// touch the card's face directly.
constexpr IconPaletteEntry Star{'y', RGB(255, 214, 64)};
// Outlines the star against the pale face. The outermost points are too narrow for a filling and
// consist of this colour alone, such as the "aa" at the top.
constexpr IconPaletteEntry StarEdge{'a', RGB(214, 128, 24)};

// 64 x 64: the sky fades from violet at the top to deep blue at the bottom.
IconTemplate large_icon()
{
    // The picture must stay 64 strings of 64 characters, to agree with the size given here. Each
    // character names a colour through the palette above it. The sky changes digit at rows 11, 22,
    // 32, 43 and 54, counted from 0, so a band is recoloured in the palette without touching the
    // rows. The spaces that round the corners, 5, 3, 2, 1 and 1 on each side from the top row down
    // and mirrored at the bottom, have no palette entry.
    return {1, 64, 64,
            {
                {'0', RGB(74, 35, 128)},
                {'1', RGB(62, 33, 122)},
                {'2', RGB(50, 31, 116)},
                {'3', RGB(40, 30, 110)},
                {'4', RGB(30, 28, 102)},
                {'5', RGB(22, 26, 92)},
                Sparkle, SparkleArm, CardEdge, CardBorder, CardFace, Star, StarEdge,
            },
            {
            "     000000000000000000000000000000000000000000000000000000     ",
            "   0000000000000000000000000000000000000000000000000000000000   ",
            "  000000000000000000000000000000000000000000000000000000000000  ",
            " 00000000000000000000000000000000000000000000000000000000000000 ",
            " 00000000000000000000000000000000000000000000000000000000000000 ",
            "000000000000000000kkkkkkkkkkkkkkkkkkkkkkkkkkkk000000000000000000",
            "00000000000000000kggggggggggggggggggggggggggggk00000000000000000",
            "0000000+000000000kggggggggggggggggggggggggggggk00000000000000000",
            "0000000+000000000kggwwwwwwwwwwwwwwwwwwwwwwwwggk00000000000000000",
            "00000++*++0000000kggwwwwwwwwwwwwwwwwwwwwwwwwggk00000000000000000",
            "0000000+000000000kggwwwwwwwwwwwwwwwwwwwwwwwwggk00000000000000000",
            "1111111+111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111111111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111+11111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111+11111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk111111++*++111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111+11111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111+11111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111111111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111111111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111111111111",
            "11111111111111111kggwwwwwwwwwwwwwwwwwwwwwwwwggk11111111111111111",
            "11111111111111111kggwwwwwwwwwwwaawwwwwwwwwwwggk11111111111111111",
            "22222222222222222kggwwwwwwwwwwwaawwwwwwwwwwwggk22222222222222222",
            "22222222222222222kggwwwwwwwwwwayyawwwwwwwwwwggk22222222222222222",
            "22222222222222222kggwwwwwwwwwwayyawwwwwwwwwwggk22222222222222222",
            "22222222222222222kggwwwwwwwwwayyyyawwwwwwwwwggk22222222222222222",
            "22222222222222222kggwwwwwwwwwayyyyawwwwwwwwwggk22222222222222222",
            "22222222222222222kggwwwwwaaaayyyyyyaaaawwwwwggk22222222222222222",
            "222222222222+2222kggwaaaayyyyyyyyyyyyyyaaaawggk22222222222222222",
            "222222222222+2222kggwwayyyyyyyyyyyyyyyyyyawwggk22222222222222222",
            "2222222222++*++22kggwwwayyyyyyyyyyyyyyyyawwwggk22222222222222222",
            "222222222222+2222kggwwwwayyyyyyyyyyyyyyawwwwggk22222222222222222",
            "333333333333+3333kggwwwwwayyyyyyyyyyyyawwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwayyyyyyyyyyawwwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwayyyyyyyyyyawwwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwayyyyyyyyyyawwwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwayyyyyyyyyyawwwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwayyyyaayyyyawwwwwwggk33333333333333333",
            "33333333333333333kggwwwwwayyyaawwaayyyawwwwwggk33333333333333333",
            "33333333333333333kggwwwwwayyawwwwwwayyawwwwwggk33333333333333333",
            "33333333333333333kggwwwwwaaawwwwwwwwaaawwwwwggk33333333333333333",
            "33333333333333333kggwwwwwawwwwwwwwwwwwawwwwwggk33333333333333333",
            "33333333333333333kggwwwwwwwwwwwwwwwwwwwwwwwwggk33333333333333333",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "444444444+4444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "444444444+4444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk44444444444444444",
            "4444444++*++44444kggwwwwwwwwwwwwwwwwwwwwwwwwggk444444444+4444444",
            "444444444+4444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk444444444+4444444",
            "444444444+4444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk4444444++*++44444",
            "44444444444444444kggwwwwwwwwwwwwwwwwwwwwwwwwggk444444444+4444444",
            "55555555555555555kggwwwwwwwwwwwwwwwwwwwwwwwwggk555555555+5555555",
            "55555555555555555kggwwwwwwwwwwwwwwwwwwwwwwwwggk55555555555555555",
            "55555555555555555kggggggggggggggggggggggggggggk55555555555555555",
            "55555555555555555kggggggggggggggggggggggggggggk55555555555555555",
            "555555555555555555kkkkkkkkkkkkkkkkkkkkkkkkkkkk555555555555555555",
            " 55555555555555555555555555555555555555555555555555555555555555 ",
            " 55555555555555555555555555555555555555555555555555555555555555 ",
            "  555555555555555555555555555555555555555555555555555555555555  ",
            "   5555555555555555555555555555555555555555555555555555555555   ",
            "     555555555555555555555555555555555555555555555555555555     ",
            }};
}

// 32 x 32, in few colours.
IconTemplate small_icon()
{
    // This is a separate drawing, not one scaled from the large icon, so a change to the emblem
    // has to be made in both. The digits belong to this palette alone: '0' and '1' are other
    // colours here than in large_icon. The sky has just two bands, '0' for rows 0 to 15 and '1'
    // for rows 16 to 31. The star's top point sits on columns 15 and 16, the middle of the 32, and
    // its halves mirror each other, so an edit on one side needs its match on the other.
    return {2, 32, 32,
            {
                {'0', RGB(70, 35, 128)},
                {'1', RGB(36, 30, 106)},
                Sparkle, SparkleArm, CardEdge, CardBorder, CardFace, Star, StarEdge,
            },
            {
            "  0000000000000000000000000000  ",
            " 000000000000000000000000000000 ",
            "000000000kkkkkkkkkkkkkk000000000",
            "00000000kggggggggggggggk00000000",
            "0000+000kgwwwwwwwwwwwwgk00000000",
            "000+*+00kgwwwwwwwwwwwwgk00000000",
            "0000+000kgwwwwwwwwwwwwgk00000000",
            "00000000kgwwwwwwwwwwwwgk00000000",
            "00000000kgwwwwwwwwwwwwgk00000000",
            "00000000kgwwwwwwwwwwwwgk00000000",
            "00000000kgwwwwwaawwwwwgk00000000",
            "00000000kgwwwwayyawwwwgk00000000",
            "00000000kgwwwwayyawwwwgk00000000",
            "00000000kgwwwayyyyawwwgk00000000",
            "00000000kgaaaayyyyaaaagk00000000",
            "00000000kgayyyyyyyyyyagk00000000",
            "11111111kgwayyyyyyyyawgk11111111",
            "11111111kgwwayyyyyyawwgk11111111",
            "11111111kgwwayyyyyyawwgk11111111",
            "11111111kgwayyyaayyyawgk11111111",
            "11111111kgwayyawwayyawgk11111111",
            "11111111kgwaawwwwwwaawgk11111111",
            "11111111kgwwwwwwwwwwwwgk11111111",
            "11111111kgwwwwwwwwwwwwgk11111111",
            "11111111kgwwwwwwwwwwwwgk11111111",
            "11111111kgwwwwwwwwwwwwgk111+1111",
            "11111111kgwwwwwwwwwwwwgk11+*+111",
            "11111111kgwwwwwwwwwwwwgk111+1111",
            "11111111kggggggggggggggk11111111",
            "111111111kkkkkkkkkkkkkk111111111",
            " 111111111111111111111111111111 ",
            "  1111111111111111111111111111  ",
            }};
}

}  // namespace

std::vector<IconTemplate> zarkane_icons()
{
    // Both templates are built anew on each call and handed over by value, so the caller may
    // change its copy without affecting a later call. The large icon, numbered 1, comes before the
    // small one, numbered 2.
    return {large_icon(), small_icon()};
}
