// Rectangle arithmetic for drawing, the look, the controls and the window
// manager, so every part clips and measures the same way. A rectangle covers
// left..right-1 and top..bottom-1; one with no pixels counts as empty.
#pragma once

#include <algorithm>

#include "platform/types.h"

namespace platform {

inline RECT make_rect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }
inline int rect_width(const RECT& r) { return r.right - r.left; }
inline int rect_height(const RECT& r) { return r.bottom - r.top; }
inline bool rect_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool rect_contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
inline bool rect_contains(const RECT& r, POINT p) { return rect_contains(r, p.x, p.y); }
inline RECT rect_offset(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
// Moves every edge inwards (outwards for negative amounts).
inline RECT rect_inset(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

// The common part; an all-zero rectangle when they do not overlap.
inline RECT rect_intersect(const RECT& a, const RECT& b)
{
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return rect_empty(r) ? RECT{} : r;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline RECT rect_union(const RECT& a, const RECT& b)
{
    if (rect_empty(a)) return b;
    if (rect_empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace platform
