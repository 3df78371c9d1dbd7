// Card faces. The title band at the top is pointed at its lower edge and the
// band at the foot is flat and pale, so a card lying reversed is plain to see.
#include "tools/deck/face_layout.h"

#include <array>

#include "tools/deck/deck_order.h"
#include "tools/deck/major_symbols.h"
#include "tools/deck/suit_emblems.h"

namespace deck {

namespace {

// Paints a face in layers, each covering what lies beneath it. draw_face decodes the card number
// and hands over to draw_major or draw_minor; both lay down draw_frame with their own colours
// first, then the two bands' words, then the contents of the field. Positions are in face units
// with y growing downwards, and many are plain numbers that fit only a 70 by 129 face, so a change
// of size means revisiting them.
constexpr COLORREF edge = RGB(34, 28, 24);
constexpr double centre_x = face_width / 2.0;
// Centre for the ace and the major symbols; the pip rows are centred on 68 instead.
constexpr double field_centre_y = 67;

// Fewer pips are drawn larger; ten still fit without touching.
double pip_height(int count) { return count <= 3 ? 22 : count <= 6 ? 20 : 18; }

// Filled by position in draw_minor and draw_major, so reordering these fields would silently swap
// colours.
struct FaceColours {
    COLORREF frame;
    COLORREF field;
    COLORREF band;
    COLORREF band_text;
    COLORREF foot;
    COLORREF foot_text;
};

void draw_frame(Canvas& c, const FaceColours& colours)
{
    // Nested rectangles: each smaller one leaves a rim of the last showing, 1 unit of edge and
    // then 2 of frame.
    c.fill_rect(0, 0, face_width, face_height, edge);
    c.fill_rect(1, 1, face_width - 1, face_height - 1, colours.frame);
    c.fill_rect(3, 3, face_width - 3, face_height - 3, colours.field);
    c.polygon({{3, 3}, {67, 3}, {67, 18}, {centre_x, 23}, {3, 18}}, colours.band);
    c.fill_rect(3, 113, 67, 126, colours.foot);
    // Overlaps the foot band by 0.2 units, so it has to be drawn after it.
    c.fill_rect(3, 112.4, 67, 113.2, colours.frame);
}

// Pip centres for the counts 2 to 10: left, middle and right columns, rows
// spread evenly down the field.
std::vector<Pt> pip_places(int count)
{
    // The outer columns lie 16.5 units either side of the centre at 35.
    constexpr double left = 18.5, mid = centre_x, right = 51.5;
    constexpr double top = 35, bottom = 101, middle = (top + bottom) / 2;
    // Four-row layouts step by 22 units, giving rows at 35, 57, 79 and 101; an 18-unit pip leaves
    // 4 units between neighbours in a column.
    const double third = (bottom - top) / 3;
    const double r1 = top + third, r2 = top + 2 * third;
    switch (count) {
    case 2: return {{mid, top}, {mid, bottom}};
    case 3: return {{mid, top}, {mid, middle}, {mid, bottom}};
    case 4: return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    case 5: return {{left, top}, {right, top}, {mid, middle}, {left, bottom}, {right, bottom}};
    case 6: return {{left, top}, {right, top}, {left, middle}, {right, middle}, {left, bottom}, {right, bottom}};
    // The seventh pip sits at 51.5, in the upper half only, so this layout differs when turned
    // upside down.
    case 7:
        return {{left, top}, {right, top}, {mid, (top + middle) / 2}, {left, middle}, {right, middle}, {left, bottom},
                {right, bottom}};
    case 8:
        return {{left, top},    {right, top},    {mid, (top + middle) / 2}, {left, middle},
                {right, middle}, {mid, (middle + bottom) / 2}, {left, bottom}, {right, bottom}};
    case 9:
        return {{left, top}, {right, top}, {left, r1},     {right, r1},    {mid, middle},
                {left, r2},  {right, r2},  {left, bottom}, {right, bottom}};
    // Ten, and also whatever count has no case above; draw_minor asks only for 2 to 10.
    default:
        return {{left, top},   {right, top},  {mid, (top + r1) / 2}, {left, r1},     {right, r1},
                {left, r2},    {right, r2},   {mid, (r2 + bottom) / 2}, {left, bottom}, {right, bottom}};
    }
}

void draw_minor(Canvas& c, Suit suit, int rank)
{
    const SuitColours suit_colour = suit_colours(suit);
    const FaceColours colours{suit_colour.band, suit_colour.tint, suit_colour.band, RGB(255, 252, 242),
                              RGB(252, 250, 244), suit_colour.ink};
    draw_frame(c, colours);
    c.text_centred(rank_word(rank), centre_x, 10.6, 56, {9, 8, 7}, colours.band_text, true);
    c.text_centred("of " + suit_word(suit), centre_x, 119.5, 58, {7, 6, 5}, colours.foot_text, true);

    if (rank == 0) {
        // The pale disc and rays must come before the emblem, which is drawn over them. The
        // emblem's y is its top edge: 67 - 28 = 39 for a height of 56.
        c.circle(centre_x, field_centre_y, 25, RGB(255, 253, 246));
        c.star(centre_x, field_centre_y, 24, 27, 24, 0, RGB(255, 253, 246));
        draw_emblem(c, suit, centre_x, field_centre_y - 28, 56);
    } else if (rank <= 9) {
        // Ranks start at 0, so the pip count is rank + 1. With three pips the height is 22: the
        // top one starts at 24, just below the title band's point at 23, and the bottom one ends
        // at 112, just above the line at 112.4.
        const double height = pip_height(rank + 1);
        for (const Pt& at : pip_places(rank + 1)) draw_emblem(c, suit, at.x, at.y - height / 2, height);
    } else {
        draw_court_mark(c, rank, centre_x, 27, 22, suit_colour.ink);
        c.circle(centre_x, 76, 20, RGB(255, 253, 246));
        draw_emblem(c, suit, centre_x, 54, 42);
    }
}

void draw_major(Canvas& c, int major_index)
{
    const FaceColours colours{RGB(200, 160, 66), major_field, RGB(222, 182, 80), RGB(48, 30, 14),
                              RGB(248, 240, 218), RGB(48, 30, 14)};
    draw_frame(c, colours);
    c.text_centred(roman_numeral(major_index), centre_x, 10.6, 56, {10, 9, 8}, colours.band_text, true,
                   "Liberation Serif");
    c.text_centred(major_short_name(major_index), centre_x, 119.5, 60, {7, 6, 5}, colours.foot_text, true);
    // Small stars in the field's corners, under the symbol.
    for (double x : {9.0, 61.0}) {
        c.star(x, 28, 4, 2.4, 0.8, 0, RGB(120, 130, 190));
        c.star(x, 107, 4, 2.4, 0.8, 0, RGB(120, 130, 190));
    }
    draw_major_symbol(c, major_index, centre_x, field_centre_y);
}

}  // namespace

void draw_face(Canvas& canvas, int card)
{
    // Only the fields of the matching branch carry meaning: a major leaves suit and rank at their
    // defaults.
    const FaceId id = face_of_card(card);
    if (id.major)
        draw_major(canvas, id.major_index);
    else
        draw_minor(canvas, id.suit, id.rank);
}

}  // namespace deck
