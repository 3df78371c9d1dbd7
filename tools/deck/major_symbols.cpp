// The major arcana's symbols, one small drawing each, in units around the
// centre of the field (x right, y down).
#include "tools/deck/major_symbols.h"

#include <cmath>
#include <numbers>

namespace deck {

namespace {

constexpr COLORREF gold = RGB(236, 198, 92);
constexpr COLORREF pale = RGB(248, 240, 218);
constexpr COLORREF sky = RGB(140, 176, 232);
constexpr COLORREF red = RGB(204, 64, 56);
constexpr COLORREF stone = RGB(150, 150, 166);
constexpr COLORREF green = RGB(92, 170, 84);
// Holes are not cut out but painted in this colour, so the symbols look right only on a background
// of exactly major_field.
constexpr COLORREF field = major_field;

// Holds the centre of one symbol so that the drawing functions below can work in offsets from it.
// Shapes land on the canvas in call order and later ones cover earlier ones, which the functions
// rely on for holes and overlaps. The canvas is kept by reference and must outlive the sketch.
class Sketch {
public:
    Sketch(Canvas& canvas, double cx, double cy) : c(canvas), m_cx(cx), m_cy(cy) {}

    Pt p(double x, double y) const { return {m_cx + x, m_cy + y}; }
    // Shifts each corner by the centre before passing the outline on. Corners are joined in the
    // order given, so reordering them changes the shape.
    void shape(std::initializer_list<Pt> relative, COLORREF colour)
    {
        std::vector<Pt> points;
        for (const Pt& q : relative) points.push_back(p(q.x, q.y));
        c.polygon(points, colour);
    }
    // The arguments are four edges, not a width and a height: rect(-24, 20, 24, 24) is 48 wide and
    // 4 tall.
    void rect(double l, double t, double r, double b, COLORREF colour) { shape({{l, t}, {r, t}, {r, b}, {l, b}}, colour); }
    void disc(double x, double y, double r, COLORREF colour) { c.circle(m_cx + x, m_cy + y, r, colour); }
    void oval(double x, double y, double rx, double ry, COLORREF colour) { c.ellipse(m_cx + x, m_cy + y, rx, ry, colour); }
    // A ring of the given width, its hole painted with the field colour.
    void ring(double x, double y, double r, double width, COLORREF colour, COLORREF hole = field)
    {
        // The full disc comes first; the inner one then wipes out whatever was already drawn
        // inside the ring. Anything meant to show in the hole has to be drawn after the ring, and
        // the width must stay below r to leave a hole.
        disc(x, y, r, colour);
        disc(x, y, r - width, hole);
    }
    void stroke(double x1, double y1, double x2, double y2, double width, COLORREF colour)
    {
        c.line(p(x1, y1), p(x2, y2), width, colour);
    }
    // The angle is in degrees: star_card turns an eight-pointed star by 22.5, half of the 45
    // between two points.
    void star(double x, double y, int points, double outer, double inner, double angle, COLORREF colour)
    {
        c.star(m_cx + x, m_cy + y, points, outer, inner, angle, colour);
    }
    // A lemniscate (the sign of the infinite) of half-width w at (x, y).
    void lemniscate(double x, double y, double w, double thickness, COLORREF colour)
    {
        // Each ring has radius w / 2 and its centre w / 2 from the middle, so the two just touch
        // at x. For w = 10 they sit at x - 5 and x + 5 and span x - 10 to x + 10, and the second
        // hole does not bite into the first ring.
        ring(x - w / 2, y, w / 2, thickness, colour);
        ring(x + w / 2, y, w / 2, thickness, colour);
    }
    void heart(double x, double y, double size, COLORREF colour)
    {
        std::vector<Pt> points;
        for (int i = 0; i < 48; ++i) {
            const double t = 2 * std::numbers::pi * i / 48;
            // This runs from -16 to 16, so the factor size / 32 below makes the heart exactly size
            // units wide.
            const double hx = 16 * std::pow(std::sin(t), 3);
            const double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // The curve's y grows upwards and the canvas's downwards, hence the minus. With size
            // 30 the notch (t = 0, hy = 5) lies 4.7 above y and the tip (t = pi, hy = -17) 15.9
            // below it.
            points.push_back(p(x + hx * size / 32, y - hy * size / 32));
        }
        c.polygon(points, colour);
    }
    // The point (x, y) is the middle of the rim, not of the goblet, which hangs below it, 10 s
    // wide and 10.5 s tall: 13 by 13.65 for s = 1.3.
    void goblet(double x, double y, double s, COLORREF colour)
    {
        shape({{x - 5 * s, y}, {x + 5 * s, y}, {x + 3 * s, y + 5 * s}, {x + 0.8 * s, y + 6 * s}, {x + 0.8 * s, y + 9 * s},
               {x + 3.5 * s, y + 10.5 * s}, {x - 3.5 * s, y + 10.5 * s}, {x - 0.8 * s, y + 9 * s}, {x - 0.8 * s, y + 6 * s},
               {x - 3 * s, y + 5 * s}},
              colour);
    }

    // Public because high_priestess writes text straight onto the canvas. Such calls bypass the
    // offsets, so their positions must go through p() first.
    Canvas& c;

private:
    double m_cx, m_cy;
};

void fool(Sketch& s)
{
    s.disc(16, -26, 8, gold);
    s.star(16, -26, 12, 12, 8, 0, gold);
    s.shape({{-28, 40}, {-28, 18}, {-6, 14}, {2, 20}, {-4, 24}, {0, 40}}, stone);  // the cliff's edge
    s.stroke(-20, 12, 10, -20, 2.2, RGB(176, 120, 60));                           // the stick
    // Drawn after the stick so that it hides the stick's upper end at (10, -20).
    s.oval(12, -18, 6, 5, red);                                                    // the bundle
    s.disc(12, -18, 2, gold);
    s.star(-16, -22, 5, 5, 2, 0, pale);  // a white rose
}

void magician(Sketch& s)
{
    s.lemniscate(0, -30, 10, 2.4, gold);
    s.stroke(0, -18, 0, 12, 3, pale);
    s.disc(0, -18, 2.6, pale);
    s.disc(0, 12, 2.6, pale);
    s.rect(-24, 20, 24, 24, red);
    s.rect(-20, 24, -16, 36, red);
    s.rect(16, 24, 20, 36, red);
    // The four things on the table end near y = 19, just above the table top at y = 20; moving the
    // table means moving them too.
    s.disc(-14, 16, 2.6, gold);
    s.rect(-6, 13, -3, 19, sky);
    s.star(8, 16, 5, 3.4, 1.4, 0, gold);
    s.stroke(16, 19, 20, 12, 1.2, pale);
}

void high_priestess(Sketch& s)
{
    s.rect(-24, -32, -14, 34, RGB(40, 40, 48));
    s.rect(-26, -36, -12, -31, RGB(60, 60, 70));
    s.rect(14, -32, 24, 34, pale);
    s.rect(12, -36, 26, -31, pale);
    s.c.text_centred("B", s.p(-19, 0).x, s.p(-19, 0).y, 8, {6}, pale, true);
    s.c.text_centred("J", s.p(19, 0).x, s.p(19, 0).y, 8, {6}, RGB(40, 40, 48), true);
    s.disc(0, -6, 10, pale);
    // Shifted right and up, this disc leaves the moon's left side showing. It paints field colour
    // as far as x = 13.1, just short of the right pillar's edge at 14.
    s.disc(4.5, -8, 8.6, field);  // a crescent
    s.rect(-7, 14, 7, 30, sky);  // the scroll
    s.rect(-8, 12, 8, 15, pale);
    s.rect(-8, 29, 8, 32, pale);
}

void empress(Sketch& s)
{
    s.ring(0, -10, 12, 3.2, green);
    // The stem starts at y = 1, inside the ring's band (-1.2 to 2 at the bottom), so the two join
    // without the stem entering the hole.
    s.rect(-1.8, 1, 1.8, 30, green);
    s.rect(-10, 14, 10, 17.6, green);
    // The middle star stands highest: i = -1, 0, 1 gives (-12, -29), (0, -32) and (12, -29).
    for (int i = -1; i <= 1; ++i) s.star(i * 12.0, -32 + std::abs(i) * 3.0, 6, 3.4, 1.4, 0, gold);
}

void emperor(Sketch& s)
{
    s.rect(-16, -14, 16, 30, RGB(150, 50, 44));   // the throne
    s.rect(-20, 10, 20, 16, RGB(120, 40, 36));
    s.rect(-12, -10, 12, 8, RGB(184, 76, 60));
    // The right ring's hole spans x 16.4 to 23.6, so it clears the throne's side at 16. A wider
    // hole would wipe out part of the throne.
    for (double x : {-20.0, 20.0}) s.ring(x, -16, 6, 2.4, gold);  // ram's horns
    s.shape({{-12, -26}, {-12, -36}, {-6, -30}, {0, -38}, {6, -30}, {12, -36}, {12, -26}}, gold);  // crown
    s.disc(0, -2, 4, gold);  // the orb
    s.stroke(0, -6, 0, -9, 1.4, gold);
}

void hierophant(Sketch& s)
{
    s.stroke(0, -36, 0, 22, 3, gold);
    s.stroke(-6, -28, 6, -28, 2.6, gold);
    s.stroke(-9, -20, 9, -20, 2.6, gold);
    s.stroke(-12, -12, 12, -12, 2.6, gold);
    // Two crossed keys.
    s.stroke(-14, 36, 12, 14, 2, pale);
    s.stroke(14, 36, -12, 14, 2, sky);
    // The rings follow the shafts because their holes must wipe out the shaft ends that start at
    // the ring centres.
    s.ring(-14, 36, 4, 1.8, pale);
    s.ring(14, 36, 4, 1.8, sky);
}

void lovers(Sketch& s)
{
    s.star(0, -30, 12, 9, 5, 0, gold);
    s.disc(0, -30, 5, gold);
    s.heart(-8, 8, 30, RGB(236, 120, 150));
    // The hearts overlap between about x = -7 and 7, and the later one lies in front.
    s.heart(8, 12, 30, red);
}

void chariot(Sketch& s)
{
    s.rect(-20, -30, 20, -24, RGB(60, 80, 160));  // canopy
    // Adding 1 gives -15, -5, 5 and 15, which is symmetrical about the centre.
    for (double x : {-16.0, -6.0, 4.0, 14.0}) s.star(x + 1, -27, 5, 2, 0.8, 0, pale);
    s.stroke(-18, -24, -18, -4, 1.6, pale);
    s.stroke(18, -24, 18, -4, 1.6, pale);
    s.rect(-20, -4, 20, 18, stone);  // the car
    s.star(0, 7, 8, 7, 3, 0, gold);
    for (double x : {-20.0, 20.0}) {
        // The hole also wipes out the car's lower corner, so the ring follows the car and the
        // spokes follow the ring. The spokes reach 8 from the hub, ending within the rim's band of
        // 6.6 to 9.
        s.ring(x, 20, 9, 2.4, RGB(176, 120, 60));
        s.stroke(x - 8, 20, x + 8, 20, 1.2, RGB(176, 120, 60));
        s.stroke(x, 12, x, 28, 1.2, RGB(176, 120, 60));
    }
}

void strength(Sketch& s)
{
    s.lemniscate(0, -30, 8, 2, gold);
    s.star(0, 6, 18, 22, 15, 0, RGB(210, 120, 40));  // the mane
    // The face's radius of 14 is one less than the mane's inner radius of 15, so a thin band of
    // mane shows between the points.
    s.disc(0, 6, 14, RGB(232, 176, 80));
    s.disc(-5, 2, 1.8, field);
    s.disc(5, 2, 1.8, field);
    s.shape({{-3, 8}, {3, 8}, {0, 12}}, RGB(120, 60, 30));
    s.stroke(-4, 15, 0, 13, 1, RGB(120, 60, 30));
    s.stroke(4, 15, 0, 13, 1, RGB(120, 60, 30));
}

void hermit(Sketch& s)
{
    s.stroke(-18, 38, -14, -36, 2.6, RGB(176, 120, 60));  // the staff
    // The glow has to precede the lantern, which stands in front of it.
    s.disc(6, 2, 16, RGB(70, 76, 130));                    // the glow
    s.stroke(6, -24, 6, -14, 1.2, pale);
    s.shape({{-2, -12}, {14, -12}, {10, -16}, {2, -16}}, stone);
    s.rect(-1, -12, 13, 12, RGB(252, 226, 140));
    s.rect(-2, 12, 14, 15, stone);
    s.star(6, 0, 6, 5, 2.6, 0, RGB(255, 250, 230));
}

void wheel(Sketch& s)
{
    s.ring(0, 0, 25, 4, gold);
    for (int i = 0; i < 8; ++i) {
        // Angles run clockwise from the top: i = 0 draws from (0, -6) to (0, -22), and i = 2 from
        // (6, 0) to (22, 0). The outer end falls in the rim's band of 21 to 25.
        const double a = i * std::numbers::pi / 4;
        s.stroke(6 * std::sin(a), -6 * std::cos(a), 22 * std::sin(a), -22 * std::cos(a), 2, gold);
    }
    // Drawn after the spokes, so that it covers their inner ends at radius 6.
    s.ring(0, 0, 7, 2.4, gold);
    s.disc(0, 0, 2.6, red);
    for (int i = 0; i < 4; ++i) {
        // The half step puts the studs on the diagonals, the first at about (17.7, -17.7), where
        // four of the spokes meet the rim.
        const double a = (i + 0.5) * std::numbers::pi / 2;
        s.disc(25 * std::sin(a), -25 * std::cos(a), 2.2, pale);
    }
}

void justice(Sketch& s)
{
    s.stroke(0, -34, 0, 26, 2.4, gold);
    s.disc(0, -35, 3, gold);
    s.stroke(-22, -24, 22, -24, 2.2, gold);
    for (double x : {-20.0, 20.0}) {
        s.stroke(x, -24, x - 7, 2, 0.9, pale);
        s.stroke(x, -24, x + 7, 2, 0.9, pale);
        // The pan's rim reaches 9 to each side, two beyond the cords that end at its level.
        s.shape({{x - 9, 2}, {x + 9, 2}, {x + 6, 7}, {x - 6, 7}}, gold);
    }
    s.shape({{-12, 34}, {12, 34}, {6, 26}, {-6, 26}}, gold);
}

void hanged_man(Sketch& s)
{
    s.rect(-24, -36, 24, -31, RGB(120, 150, 80));  // the living beam
    s.rect(-24, -36, -20, 36, RGB(120, 150, 80));
    s.rect(20, -36, 24, 36, RGB(120, 150, 80));
    s.stroke(0, -31, 0, -24, 1, pale);
    s.disc(0, 20, 8, gold);  // the halo below his head
    s.disc(0, 20, 4.5, pale);
    // The figure hangs upside down: the body runs up from the neck at y = 14 to the hip at -4, and
    // the straight leg goes on to the rope's end at -24.
    s.stroke(0, 14, 0, -4, 5, red);  // body
    s.stroke(-1, -4, -1, -24, 2.6, sky);  // the straight leg
    s.stroke(0, -12, 9, -16, 2.4, sky);   // the folded leg
    s.stroke(9, -16, 1, -21, 2.4, sky);
    s.shape({{-3, 4}, {-9, 10}, {3, 10}}, red);
}

void death(Sketch& s)
{
    s.oval(0, -8, 15, 14, pale);
    // Overlaps the skull from y = 2 to 6, so the two merge into one outline.
    s.rect(-9, 2, 9, 14, pale);
    s.disc(-6, -8, 4, field);
    s.disc(6, -8, 4, field);
    s.shape({{0, -2}, {-2.4, 3}, {2.4, 3}}, field);
    for (double x : {-4.5, -1.5, 1.5, 4.5}) s.stroke(x, 8, x, 14, 0.9, field);
    // Crossed bones below.
    s.stroke(-16, 22, 16, 34, 3, pale);
    s.stroke(-16, 34, 16, 22, 3, pale);
    for (double x : {-16.0, 16.0})
        for (double y : {22.0, 34.0}) {
            // Each bone end gets two discs set slightly apart, which form its double knob.
            s.disc(x - 1.2, y - 1.4, 2, pale);
            s.disc(x + 1.2, y + 1.4, 2, pale);
        }
}

void temperance(Sketch& s)
{
    s.goblet(-12, -30, 1.3, gold);
    s.goblet(12, 6, 1.3, gold);
    // The water pouring from one cup into the other.
    s.stroke(-6, -30, 2, -18, 2.2, sky);
    s.stroke(2, -18, 6, -4, 2.2, sky);
    s.stroke(6, -4, 9, 6, 2.2, sky);
    s.shape({{-26, 38}, {-8, 32}, {10, 36}, {26, 30}, {26, 38}}, RGB(60, 100, 170));
    s.star(-20, 10, 5, 4, 1.6, 0, pale);
}

void devil(Sketch& s)
{
    s.ring(0, 0, 20, 2.2, red);
    s.star(0, 0, 5, 17, 6.6, 180, red);  // the reversed star
    s.shape({{-14, -18}, {-8, -22}, {-20, -38}}, red);
    s.shape({{14, -18}, {8, -22}, {20, -38}}, red);
    s.stroke(-10, 28, -10, 38, 1.4, stone);  // the chains
    s.stroke(10, 28, 10, 38, 1.4, stone);
    s.stroke(-10, 28, 10, 28, 1.4, stone);
}

void tower(Sketch& s)
{
    s.rect(-10, -22, 10, 36, stone);
    for (double x : {-12.0, -4.0, 4.0}) s.rect(x, -28, x + 5, -22, stone);
    s.rect(8, -28, 12, -22, stone);
    s.rect(-3, -12, 3, -4, RGB(255, 210, 90));
    s.rect(-3, 8, 3, 16, RGB(255, 210, 90));
    s.rect(-3, 26, 3, 36, field);
    s.shape({{22, -38}, {8, -20}, {14, -19}, {2, -4}, {20, -22}, {14, -23}, {26, -38}}, RGB(255, 236, 120));  // lightning
    s.shape({{-22, -34}, {-18, -40}, {-16, -35}, {-12, -40}, {-11, -32}}, gold);  // the crown thrown off
    s.disc(-24, 8, 2, RGB(255, 160, 60));
    s.disc(22, 14, 2, RGB(255, 160, 60));
}

void star_card(Sketch& s)
{
    s.star(0, -12, 8, 20, 7, 0, gold);
    // The half-step turn puts these points between those of the larger star.
    s.star(0, -12, 8, 12, 5, 22.5, RGB(255, 240, 180));
    const double small[][2] = {{-22, -32}, {22, -32}, {-24, 4}, {24, 4}, {-12, 16}, {12, 16}, {0, 20}};
    for (const auto& at : small) s.star(at[0], at[1], 8, 3.6, 1.4, 0, pale);
    s.shape({{-28, 38}, {-28, 30}, {-14, 26}, {0, 30}, {14, 26}, {28, 30}, {28, 38}}, RGB(60, 110, 180));
}

void moon(Sketch& s)
{
    s.disc(0, -14, 18, RGB(240, 236, 190));
    // The offset of 7 right and 5 up leaves the crescent at the lower left, about 11 units thick
    // at its widest.
    s.disc(7, -19, 15.5, field);  // leaves a crescent
    for (double x : {-12.0, 0.0, 12.0}) s.shape({{x, 8}, {x - 2, 12}, {x + 2, 12}}, gold);
    s.rect(-26, 14, -17, 38, stone);
    s.shape({{-27, 14}, {-21.5, 8}, {-16, 14}}, stone);
    s.rect(17, 14, 26, 38, stone);
    s.shape({{16, 14}, {21.5, 8}, {27, 14}}, stone);
    s.shape({{-4, 38}, {4, 38}, {1.5, 18}, {-1.5, 18}}, RGB(200, 190, 150));  // the path
}

void sun(Sketch& s)
{
    s.star(0, -4, 16, 28, 17, 0, RGB(250, 170, 50));
    // One unit smaller than the star's inner radius of 17, so the ray colour rims the face.
    s.disc(0, -4, 16, RGB(255, 214, 80));
    s.disc(-5, -7, 1.8, RGB(180, 100, 20));
    s.disc(5, -7, 1.8, RGB(180, 100, 20));
    s.stroke(-5, 2, 0, 4, 1.3, RGB(180, 100, 20));
    s.stroke(5, 2, 0, 4, 1.3, RGB(180, 100, 20));
    s.shape({{-28, 38}, {-28, 32}, {28, 32}, {28, 38}}, stone);  // the garden wall
}

void judgment(Sketch& s)
{
    for (double x : {-18.0, -6.0, 6.0, 18.0}) s.disc(x, -30, 9, RGB(200, 206, 230));  // clouds
    s.shape({{-4, -22}, {0, -22}, {16, 12}, {22, 20}, {10, 18}, {12, 12}}, gold);      // the trumpet
    s.rect(-14, -16, 2, -2, pale);                                                     // its banner
    // The two bars cross at (-6, -9), the banner's centre, and stop one unit short of its edges.
    s.rect(-7, -15, -5, -3, red);
    s.rect(-13, -10, 1, -8, red);
    for (double x : {-18.0, 0.0, 18.0}) {
        s.disc(x, 24, 3.2, pale);
        s.rect(x - 2.6, 27, x + 2.6, 38, pale);
    }
}

void world(Sketch& s)
{
    // A ring is always round, so the oval wreath is made from two ellipses, the inner one painted
    // in the field colour.
    s.oval(0, 0, 19, 30, green);
    s.oval(0, 0, 14.5, 25, field);
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        // The radii 16.8 and 27.5 lie midway between the two ellipses (14.5 to 19 and 25 to 30),
        // which keeps the dots on the wreath.
        s.disc(16.8 * std::sin(a), -27.5 * std::cos(a), 1.3, RGB(150, 210, 120));
    }
    // The corner order crosses over on purpose: the outline becomes two triangles meeting at (0,
    // -30), a bow on the wreath's top edge. Listing the corners round the edge would fill a plain
    // rectangle.
    s.shape({{-5, -34}, {5, -26}, {5, -34}, {-5, -26}}, red);  // ribbons
    s.shape({{-5, 34}, {5, 26}, {5, 34}, {-5, 26}}, red);
    s.star(0, 0, 5, 9, 3.6, 0, gold);
    for (double x : {-24.0, 24.0})
        for (double y : {-34.0, 34.0}) s.disc(x, y, 3, pale);  // the four corners of the world
}

}  // namespace

void draw_major_symbol(Canvas& canvas, int major_index, double cx, double cy)
{
    Sketch s(canvas, cx, cy);
    using Draw = void (*)(Sketch&);
    // The position in this table is the arcanum's number, so the order must not change: strength
    // is 8 and justice 11. The index is not checked, and the caller must keep it within 0 to 21.
    static constexpr Draw symbols[] = {fool,    magician, high_priestess, empress, emperor, hierophant, lovers,
                                       chariot, strength, hermit,         wheel,   justice, hanged_man, death,
                                       temperance, devil, tower,          star_card, moon,  sun,        judgment,
                                       world};
    symbols[major_index](s);
}

}  // namespace deck
