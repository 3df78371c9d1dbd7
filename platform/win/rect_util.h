// Small rectangle helpers used throughout the window manager.
#pragma once

#include <algorithm>

#include "platform/types.h"

namespace platform::win {

// Treats rectangles as half-open, with right and bottom just outside, so an inverted one counts as
// empty.
inline bool rect_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT rect_intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Disjoint inputs give inverted edges, such as left 20 and right 10; these become all zeros.
    return rect_empty(r) ? RECT{} : r;
}
inline RECT rect_union(const RECT& a, const RECT& b)
{
    // Skipping an empty side keeps a zeroed rectangle from stretching the union to the origin.
    if (rect_empty(a)) return b;
    if (rect_empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
inline RECT rect_offset(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
// {0, 0, 10, 10} contains (9, 9) but not (10, 9).
inline bool rect_contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
inline int rect_width(const RECT& r) { return r.right - r.left; }
inline int rect_height(const RECT& r) { return r.bottom - r.top; }

}  // namespace platform::win
