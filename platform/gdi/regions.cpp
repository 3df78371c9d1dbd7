// Rectangular regions and the clip they give a context.

#include <algorithm>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"

namespace platform {

using namespace platform::gdi;

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // The platform orders the corners, so an inverted pair still names a rectangle.
    RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return add_object(Region{r});
}

// The context copies the region, so the caller may delete it at once.
int SelectClipRgn(HDC hdc, HRGN region)
{
    DeviceContext* dc = find_dc(hdc);
    if (!dc)
        return ERROR;
    if (!region) {
        dc->clip_region.reset();
        return SIMPLEREGION;
    }
    const Region* r = object_as<Region>(find_object(region));
    if (!r)
        return ERROR;
    dc->clip_region = r->rect;
    return rect_empty(r->rect) ? NULLREGION : SIMPLEREGION;
}

}  // namespace platform
