// Brushes, pens, stock objects and deleting objects.

#include <array>

#include "platform/gdi.h"
#include "platform/gdi/font_catalog.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/stock_objects.h"

namespace platform {

using namespace platform::gdi;

HBRUSH CreateSolidBrush(COLORREF colour) { return add_object(Brush{pixel_from_colorref(colour), false}); }

HPEN CreatePen(int style, int width, COLORREF colour)
{
    if (style != PS_SOLID && style != PS_NULL)
        return nullptr;
    // Width 0 means one pixel, as for the stock pens.
    return add_object(Pen{pixel_from_colorref(colour), width < 1 ? 1 : width, style == PS_NULL});
}

HGDIOBJ GetStockObject(int index)
{
    static std::array<HGDIOBJ, SYSTEM_FONT + 1> stock{};
    if (index < 0 || index > SYSTEM_FONT)
        return nullptr;
    if (stock[index])
        return stock[index];
    const auto grey = [](int level) { return pixel_from_colorref(RGB(level, level, level)); };
    switch (index) {
    case WHITE_BRUSH: stock[index] = add_stock_object(Brush{grey(255), false}); break;
    case 1: stock[index] = add_stock_object(Brush{grey(192), false}); break;  // light grey
    case 2: stock[index] = add_stock_object(Brush{grey(128), false}); break;  // grey
    case 3: stock[index] = add_stock_object(Brush{grey(64), false}); break;   // dark grey
    case BLACK_BRUSH: stock[index] = add_stock_object(Brush{grey(0), false}); break;
    case NULL_BRUSH: stock[index] = add_stock_object(Brush{0, true}); break;
    case 6: stock[index] = add_stock_object(Pen{grey(255), 1, false}); break;  // white pen
    case BLACK_PEN: stock[index] = add_stock_object(Pen{grey(0), 1, false}); break;
    case NULL_PEN: stock[index] = add_stock_object(Pen{0, 1, true}); break;
    case SYSTEM_FONT: stock[index] = add_stock_object(Font{}); break;
    default: break;
    }
    return stock[index];
}

// A deleted object's handle is dead at once; a context that still has the
// object selected keeps drawing with it until it selects another or is deleted.
// Stock objects are never deleted, and deleting one reports success as the
// platform does.
BOOL DeleteObject(HGDIOBJ object)
{
    if (is_stock_object(object))
        return TRUE;
    return remove_object(object) ? TRUE : FALSE;
}

}  // namespace platform

namespace platform::gdi {

HGDIOBJ default_bitmap()
{
    static const HGDIOBJ bitmap = add_stock_object(Bitmap{Surface(1, 1, 0)});
    return bitmap;
}

}  // namespace platform::gdi
