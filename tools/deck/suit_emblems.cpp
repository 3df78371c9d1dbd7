// Suit emblems drawn on a 16-unit grid scaled to the size asked for, so a
// pip and an ace share one design.
#include "tools/deck/suit_emblems.h"

#include <cmath>
#include <numbers>

namespace deck {

namespace {

// Maps emblem grid units (x from the centre line, y down from the top, the
// emblem 16 units tall) onto the canvas.
struct Grid {
    // Here u is the canvas size of one grid unit. At a height of 64 it is 4, so g(0, 8) lies 32
    // below top. Positions go through the call operator, and lengths such as radii through len(),
    // which adds no offset.
    double cx, top, u;
    Pt operator()(double x, double y) const { return {cx + x * u, top + y * u}; }
    double len(double v) const { return v * u; }
};

// The lower half of an ellipse, from its right end round to its left end.
std::vector<Pt> lower_half(const Grid& g, double x, double y, double rx, double ry)
{
    std::vector<Pt> points;
    for (int i = 0; i <= 24; ++i) {
        // Since y grows downwards, a positive ry bulges down. A negative ry gives the upper half
        // instead, which the Page's cap uses. Both ends are included, so the closing edge is the
        // flat diameter.
        const double a = std::numbers::pi * i / 24;
        points.push_back(g(x + rx * std::cos(a), y + ry * std::sin(a)));
    }
    return points;
}

// A pointed leaf from base along angle_deg (0 = right, 90 = up).
std::vector<Pt> leaf(const Grid& g, double x, double y, double length, double width, double angle_deg)
{
    const double a = angle_deg * std::numbers::pi / 180;
    // The sine is negated because y grows downwards while the angle counts upwards. (-dy, dx) is
    // then the direction across the leaf.
    const double dx = std::cos(a), dy = -std::sin(a);
    std::vector<Pt> points;
    for (int i = 0; i <= 12; ++i) {
        const double t = static_cast<double>(i) / 12;
        // Half the leaf's width at t: zero at both tips and largest halfway, so a width of 3 gives
        // 1.5 at i = 6.
        const double w = width / 2 * std::sin(std::numbers::pi * t);
        points.push_back(g(x + dx * length * t - dy * w, y + dy * length * t + dx * w));
    }
    // Returns along the other side. The tips, i = 0 and 12, are already in the list, so they are
    // left out here and the outline has 13 + 11 = 24 points.
    for (int i = 11; i >= 1; --i) {
        const double t = static_cast<double>(i) / 12;
        const double w = width / 2 * std::sin(std::numbers::pi * t);
        points.push_back(g(x + dx * length * t + dy * w, y + dy * length * t - dx * w));
    }
    return points;
}

void draw_cup(Canvas& c, const Grid& g)
{
    const COLORREF ink = RGB(20, 46, 104);
    const COLORREF body = RGB(62, 118, 204);
    const COLORREF gold = RGB(226, 186, 84);
    // Not scaled by the grid, so the outline is equally thick on a small pip and a large ace.
    const double lw = 0.7;
    // Foot, stem and knot first, so the bowl sits over them.
    c.polygon({g(-1.1, 11), g(1.1, 11), g(5, 14.6), g(-5, 14.6)}, gold, ink, lw);
    c.polygon(Canvas::ellipse_points(g(0, 14.8).x, g(0, 14.8).y, g.len(5), g.len(1.1)), gold, ink, lw);
    c.polygon({g(-1.1, 8), g(1.1, 8), g(1.1, 12), g(-1.1, 12)}, gold, ink, lw);
    c.polygon(Canvas::ellipse_points(g(0, 10.8).x, g(0, 10.8).y, g.len(2.2), g.len(1.1)), gold, ink, lw);
    // The bowl reaches down to y = 9 and covers the stem's top, which starts at 8.
    c.polygon(lower_half(g, 0, 1.6, 6.4, 7.4), body, ink, lw);
    // The band round the bowl and the water inside the rim.
    c.polygon({g(-6.2, 3.2), g(6.2, 3.2), g(5.8, 4.6), g(-5.8, 4.6)}, gold);
    // Has the bowl's own half-width and centre line, so it hides the flat top edge; it must come
    // last.
    c.polygon(Canvas::ellipse_points(g(0, 1.6).x, g(0, 1.6).y, g.len(6.4), g.len(1.5)), RGB(190, 222, 250), ink, lw);
}

void draw_pentacle(Canvas& c, const Grid& g)
{
    const COLORREF ink = RGB(122, 84, 18);
    const Pt centre = g(0, 8);
    c.polygon(Canvas::ellipse_points(centre.x, centre.y, g.len(7.2), g.len(7.2)), RGB(230, 186, 64), ink, 0.8);
    c.polygon(Canvas::ellipse_points(centre.x, centre.y, g.len(5.7), g.len(5.7)), RGB(246, 216, 120), ink, 0.5);
    // A five-pointed star reaches 5.3 above its centre but only about 4.3 below it, so it is
    // lowered by 0.3 to look centred in the coin.
    c.star(centre.x, centre.y + g.len(0.3), 5, g.len(5.3), g.len(2.2), 0, RGB(150, 100, 20));
}

void draw_sword(Canvas& c, const Grid& g)
{
    const COLORREF ink = RGB(48, 52, 70);
    const COLORREF steel = RGB(214, 220, 232);
    const COLORREF gold = RGB(214, 170, 60);
    const double lw = 0.7;
    c.polygon({g(0, 0), g(2.1, 2.8), g(2.1, 11), g(-2.1, 11), g(-2.1, 2.8)}, steel, ink, lw);
    // This width goes through len(), unlike the outlines, because the groove is part of the design
    // and has to grow with the blade.
    c.line(g(0, 2.8), g(0, 10.4), g.len(0.7), RGB(140, 148, 170));
    c.polygon({g(-1.2, 12), g(1.2, 12), g(1.2, 14.4), g(-1.2, 14.4)}, RGB(96, 56, 40), ink, lw);
    // Drawn after blade and grip to cover the joint between them, at y = 11 to 12.
    c.polygon({g(-5.8, 10.4), g(5.8, 10.4), g(6.6, 11.4), g(5.8, 12.6), g(-5.8, 12.6), g(-6.6, 11.4)}, gold, ink, lw);
    c.polygon(Canvas::ellipse_points(g(0, 15).x, g(0, 15).y, g.len(1.8), g.len(1.3)), gold, ink, lw);
}

void draw_wand(Canvas& c, const Grid& g)
{
    const COLORREF ink = RGB(74, 40, 18);
    const COLORREF wood = RGB(160, 102, 52);
    const COLORREF green = RGB(74, 150, 58);
    // The leaves come before the staff, which hides their bases at 1.2 from the centre line. An
    // angle of 145 mirrors 35 to the left side.
    c.polygon(leaf(g, 1.2, 3.6, 5.6, 3, 35), green);
    c.polygon(leaf(g, -1.2, 6.8, 5.6, 3, 145), green);
    c.polygon(leaf(g, 1.2, 10, 4.6, 2.6, 25), green);
    c.polygon({g(-1.7, 1), g(1.7, 1), g(2.1, 15.6), g(-2.1, 15.6)}, wood, ink, 0.7);
    c.polygon(Canvas::ellipse_points(g(0, 1.3).x, g(0, 1.3).y, g.len(2.3), g.len(1.6)), RGB(196, 140, 80), ink, 0.7);
    // The staff widens from 1.7 at the top to 2.1 at the foot, so the band's corners widen
    // slightly as well.
    c.polygon({g(-2, 12.4), g(2, 12.4), g(2.05, 13.4), g(-2.05, 13.4)}, ink);
}

}  // namespace

SuitColours suit_colours(Suit suit)
{
    switch (suit) {
    case Suit::cups: return {RGB(34, 84, 170), RGB(226, 234, 248), RGB(20, 46, 104)};
    case Suit::pentacles: return {RGB(40, 122, 62), RGB(226, 242, 220), RGB(22, 72, 36)};
    case Suit::swords: return {RGB(98, 78, 150), RGB(234, 230, 244), RGB(54, 40, 92)};
    case Suit::wands: return {RGB(184, 70, 30), RGB(250, 232, 214), RGB(110, 36, 12)};
    }
    // Reached only for a value outside the four suits; all three colours are then zero, which is
    // black.
    return {};
}

void draw_emblem(Canvas& canvas, Suit suit, double cx, double top, double height)
{
    // The division fixes the scale: the drawing functions assume a grid 16 units tall. A suit
    // outside the four draws nothing.
    const Grid g{cx, top, height / 16};
    switch (suit) {
    case Suit::cups: draw_cup(canvas, g); break;
    case Suit::pentacles: draw_pentacle(canvas, g); break;
    case Suit::swords: draw_sword(canvas, g); break;
    case Suit::wands: draw_wand(canvas, g); break;
    }
}

void draw_court_mark(Canvas& canvas, int rank, double cx, double top, double height, COLORREF ink)
{
    const Grid g{cx, top, height / 16};
    const COLORREF gold = RGB(230, 188, 70);
    const COLORREF jewel = RGB(196, 40, 50);
    const double lw = 0.8;
    switch (rank) {
    case 10:  // Page: a soft cap with a feather
        // The feather goes first so that the cap covers its lower end.
        canvas.polygon(leaf(g, 3, 7, 11, 3.6, 62), RGB(240, 236, 226), ink, lw * 0.7);
        // The negative ry turns the half ellipse upwards, giving a dome from y = 12 up to 5.5. The
        // band drawn next covers its flat lower edge.
        canvas.polygon(lower_half(g, 0, 12, 8, -6.5), RGB(70, 130, 90), ink, lw);
        canvas.polygon({g(-9, 11.6), g(9, 11.6), g(9, 14.4), g(-9, 14.4)}, gold, ink, lw);
        break;
    case 11:  // Knight: a helm with a visor slit and a plume
        // Points left and slightly up from (0, 4), a base that the helm then covers.
        canvas.polygon(leaf(g, 0, 4, 8, 3.4, 160), jewel, ink, lw * 0.7);
        canvas.polygon({g(-6, 15), g(-6, 7), g(-4.4, 3.4), g(0, 2), g(4.4, 3.4), g(6, 7), g(6, 15)},
                       RGB(200, 206, 220), ink, lw);
        canvas.polygon({g(-4.6, 8), g(4.6, 8), g(4.6, 9.4), g(-4.6, 9.4)}, ink);
        canvas.line(g(0, 9.4), g(0, 14), g.len(0.8), ink);
        break;
    case 12:  // Queen: a low crown of five pearl-tipped points
        canvas.polygon({g(-8, 15), g(-8.6, 8), g(-5, 11), g(-3.5, 5.5), g(0, 9.5), g(3.5, 5.5), g(5, 11), g(8.6, 8),
                        g(8, 15)},
                       gold, ink, lw);
        for (double x : {-8.6, -3.5, 3.5, 8.6}) canvas.circle(g(x, 7.4).x, g(x, 7.4).y, g.len(1.2), RGB(250, 246, 236));
        canvas.circle(g(0, 8.6).x, g(0, 8.6).y, g.len(1.2), RGB(250, 246, 236));
        canvas.circle(g(0, 12.6).x, g(0, 12.6).y, g.len(1.3), jewel);
        break;
    // Also catches any rank other than 10, 11 and 12, so a wrong rank shows up as a King.
    default:  // King: a high crown with three points and a cross
        canvas.polygon({g(-8, 15), g(-8.5, 5.5), g(-4.4, 9.5), g(0, 4), g(4.4, 9.5), g(8.5, 5.5), g(8, 15)}, gold, ink,
                       lw);
        // Starts at 4.6, inside the crown's middle point, whose top is at 4, so the cross joins it
        // without a gap.
        canvas.line(g(0, 4.6), g(0, 0), g.len(1.3), gold);
        canvas.line(g(-1.8, 1.6), g(1.8, 1.6), g.len(1.2), gold);
        canvas.polygon({g(-8.2, 12.4), g(8.2, 12.4), g(8.1, 14.1), g(-8.1, 14.1)}, ink);
        for (double x : {-4.5, 0.0, 4.5}) canvas.circle(g(x, 10.4).x, g(x, 10.4).y, g.len(1.2), jewel);
        break;
    }
}

}  // namespace deck
