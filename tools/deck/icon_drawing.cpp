// The emblem in the proportions of the 64-pixel icon resource: a rounded
// square of sky fading from violet to deep blue, a few sparkles, and a card
// with a dark edge, a gold border and a golden star. Rectangles are placed on
// whole pixels of the size drawn; only the star and the rounded corners are
// smoothed, by drawing four times finer and averaging.
#include "tools/deck/icon_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/deck/canvas.h"
#include "tools/deck/picture_files.h"

namespace deck {

namespace {

constexpr int supersample = 4;

COLORREF palette_colour(const platform::IconTemplate& icon, char key)
{
    for (const platform::IconPaletteEntry& entry : icon.palette)
        if (entry.key == key) return entry.colour;
    return RGB(0, 0, 0);
}

COLORREF mix(COLORREF a, COLORREF b, double t)
{
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return RGB(channel(platform::GetRValue(a), platform::GetRValue(b)),
               channel(platform::GetGValue(a), platform::GetGValue(b)),
               channel(platform::GetBValue(a), platform::GetBValue(b)));
}

// The sky's six bands '0' (top) to '5' (bottom), blended into one smooth fade.
void draw_sky(Canvas& c, const platform::IconTemplate& icon)
{
    const int size = c.width();
    for (int y = 0; y < size; ++y) {
        const double band = std::clamp((y + 0.5) / size * 6 - 0.5, 0.0, 5.0);
        const int lower = static_cast<int>(band);
        const int upper = std::min(lower + 1, 5);
        c.fill_rect(0, y, size, y + 1,
                    mix(palette_colour(icon, static_cast<char>('0' + lower)),
                        palette_colour(icon, static_cast<char>('0' + upper)), band - lower));
    }
}

// Sparkles as the resource has them: a white centre with four pale arms, on
// whole pixels; a lone white pixel where there is no room for arms.
void draw_sparkles(Canvas& c, const platform::IconTemplate& icon, double unit)
{
    struct Place {
        double x, y;
    };
    constexpr Place all[] = {{7.5, 9.5}, {56.5, 14.5}, {12.5, 30.5}, {9.5, 51.5}, {57.5, 52.5}};
    constexpr Place few[] = {{7.5, 9.5}, {57.5, 52.5}};
    const int size = c.width();
    const int width = std::max(1, static_cast<int>(std::lround(unit)));
    const int arm = size < 32 ? 0 : std::max(1, static_cast<int>(std::lround(2 * unit)));
    const COLORREF centre = palette_colour(icon, '*');
    const COLORREF arms = palette_colour(icon, '+');
    auto draw = [&](const Place& p) {
        const int x = static_cast<int>(p.x * unit);
        const int y = static_cast<int>(p.y * unit);
        c.fill_rect(x - arm, y, x + width + arm, y + width, arms);
        c.fill_rect(x, y - arm, x + width, y + width + arm, arms);
        c.fill_rect(x, y, x + width, y + width, centre);
    };
    if (size < 48)
        for (const Place& p : few) draw(p);
    else
        for (const Place& p : all) draw(p);
}

// The five-pointed star with an outline `outline` pixels wide: the star in
// the outline's colour, then the same star shrunk about its centre so that
// every edge moves inwards by exactly that width.
void draw_star(Canvas& c, const platform::IconTemplate& icon, double cx, double cy, double outer, double outline)
{
    const double inner = outer * 0.45;
    c.star(cx, cy, 5, outer, inner, 0, palette_colour(icon, 'a'));
    const double half_angle = std::numbers::pi / 5;
    const double tip_to_valley =
        std::sqrt(outer * outer + inner * inner - 2 * outer * inner * std::cos(half_angle));
    const double edge_distance = outer * inner * std::sin(half_angle) / tip_to_valley;
    const double shrink = std::max(0.0, (edge_distance - outline) / edge_distance);
    c.star(cx, cy, 5, outer * shrink, inner * shrink, 0, palette_colour(icon, 'y'));
}

// How much of pixel (x, y) lies inside the rounded square, in 0..255,
// sampled on the same fine grid as the drawing.
std::uint8_t coverage(int x, int y, int size, double radius)
{
    int inside = 0;
    for (int sy = 0; sy < supersample; ++sy) {
        for (int sx = 0; sx < supersample; ++sx) {
            const double px = x + (sx + 0.5) / supersample;
            const double py = y + (sy + 0.5) / supersample;
            const double dx = std::max({radius - px, px - (size - radius), 0.0});
            const double dy = std::max({radius - py, py - (size - radius), 0.0});
            if (dx * dx + dy * dy <= radius * radius) ++inside;
        }
    }
    return static_cast<std::uint8_t>((inside * 255 + supersample * supersample / 2) / (supersample * supersample));
}

}  // namespace

IconPicture draw_icon(const platform::IconTemplate& icon, int size)
{
    Canvas c(size, size, supersample);
    if (!c.ok()) return {};
    const double unit = size / 64.0;
    draw_sky(c, icon);
    draw_sparkles(c, icon, unit);

    auto whole = [](double x) { return static_cast<double>(std::lround(x)); };
    const double left = whole(0.265 * size);
    const double right = whole(0.735 * size);
    const double top = whole(0.075 * size);
    const double bottom = whole(0.925 * size);
    // Below 24 pixels the dark edge is left out and the star made larger, so
    // the card keeps room for a star that still reads as one.
    const bool small = size < 24;
    const double edge = small ? 0.0 : std::max(1.0, whole(unit));
    const double border = edge + std::max(1.0, whole(2 * unit));
    c.fill_rect(left, top, right, bottom, palette_colour(icon, 'k'));
    c.fill_rect(left + edge, top + edge, right - edge, bottom - edge, palette_colour(icon, 'g'));
    c.fill_rect(left + border, top + border, right - border, bottom - border, palette_colour(icon, 'w'));
    draw_star(c, icon, size / 2.0, size / 2.0, (small ? 0.22 : 0.175) * size, std::max(0.5, unit));

    const platform::gdi::Surface picture = downscale(*c.surface(), supersample);
    IconPicture result{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const double corner = std::max(2.0, 6 * unit);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const platform::gdi::Pixel p = picture.at(x, y);
            std::uint8_t* out = &result.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = coverage(x, y, size, corner);
        }
    }
    return result;
}

}  // namespace deck
