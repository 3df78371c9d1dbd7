// Rectangle fills with a brush.

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"

namespace platform {

using namespace platform::gdi;

// Shifts the client rectangle into surface pixels, cuts it to the context's clip, then fills and
// reports just the part that is left.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* dc = find_dc(hdc);
    const ObjectRef object = find_object(brush);
    const Brush* b = object_as<Brush>(object);
    if (!dc || !rect || !b)
        return FALSE;
    Surface* surface = dc->surface();
    // Having nothing to paint counts as success; only a bad context, rectangle or brush gives
    // FALSE.
    if (!surface || b->hollow)
        return TRUE;
    const RECT target{dc->sx(rect->left), dc->sy(rect->top), dc->sx(rect->right), dc->sy(rect->bottom)};
    const RECT r = rect_intersect(target, dc->clip());
    if (rect_empty(r))
        return TRUE;
    fill_pixels(*surface, r, b->colour);
    report_change(*dc, r);
    return TRUE;
}

}  // namespace platform
