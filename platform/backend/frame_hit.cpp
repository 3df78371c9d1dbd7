// The caption drags, the sizing edges size, the rest is the program's.
#include "platform/backend/frame_hit.h"

#include "platform/gdi/rect.h"

namespace platform::backend {

namespace {

// How far along an edge from a corner a press sizes both ways.
constexpr int corner_reach = 16;

// Corners are tested before plain edges, because a corner point lies on an edge too. With edge 4
// in a 200 x 100 picture, (10, 2) gives SizeTopLeft and (100, 2) gives SizeTop, while (10, 50) is
// Inside since x is not below 4.
FrameHit sizing_hit(int edge, int width, int height, POINT p)
{
    const bool left = p.x < edge;
    const bool right = p.x >= width - edge;
    const bool top = p.y < edge;
    const bool bottom = p.y >= height - edge;
    if (!left && !right && !top && !bottom) return FrameHit::Inside;
    const bool near_left = p.x < corner_reach;
    const bool near_right = p.x >= width - corner_reach;
    const bool near_top = p.y < corner_reach;
    const bool near_bottom = p.y >= height - corner_reach;
    if ((top && near_left) || (left && near_top)) return FrameHit::SizeTopLeft;
    if ((top && near_right) || (right && near_top)) return FrameHit::SizeTopRight;
    if ((bottom && near_left) || (left && near_bottom)) return FrameHit::SizeBottomLeft;
    if ((bottom && near_right) || (right && near_bottom)) return FrameHit::SizeBottomRight;
    if (top) return FrameHit::SizeTop;
    if (bottom) return FrameHit::SizeBottom;
    return left ? FrameHit::SizeLeft : FrameHit::SizeRight;
}

}  // namespace

FrameHit frame_hit(const FrameParts& parts, int width, int height, POINT p)
{
    // Must come first: sizing_hit has no outer bounds and would take x = -5 for the left edge.
    if (!rect_contains({0, 0, width, height}, p)) return FrameHit::Inside;
    // Sizing wins where the border overlaps the caption; an edge of 0 leaves the window without
    // sizing borders.
    if (parts.sizing_edge > 0) {
        const FrameHit sizing = sizing_hit(parts.sizing_edge, width, height, p);
        if (sizing != FrameHit::Inside) return sizing;
    }
    if (!rect_contains(parts.caption, p)) return FrameHit::Inside;
    // A press on one of the caption's buttons must reach the program, not start a drag.
    for (const RECT& button : parts.buttons)
        if (rect_contains(button, p)) return FrameHit::Inside;
    return FrameHit::Drag;
}

}  // namespace platform::backend
