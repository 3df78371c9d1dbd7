// Draws a grid of colour swatches.
#include "platform/look/colour_well_look.h"

#include "platform/look/edges.h"
#include "platform/look/paint.h"
#include "platform/look/palette.h"

namespace platform::look {

void draw_colour_well(HDC hdc, const ColourWellPicture& picture)
{
    fill(hdc, picture.client, face());
    // Stops at the shorter of the two lists. colours is not read while cells is empty, but must be
    // set once there is a cell.
    for (std::size_t i = 0; i < picture.cells.size() && i < picture.colours->size(); ++i) {
        const RECT& cell = picture.cells[i];
        const RECT inside = draw_edge(hdc, rect_inset(cell, 2, 2), Edge::Field);
        fill(hdc, inside, (*picture.colours)[i]);
        if (static_cast<int>(i) == picture.selection) {
            // The two nested frames fill exactly the two-pixel margin left round the well, and the
            // focus frame goes over the inner one. A selection of -1 matches no cell.
            frame(hdc, cell, RGB(0, 0, 0));
            frame(hdc, rect_inset(cell, 1, 1), RGB(0, 0, 0));
            if (picture.focused)
                focus_frame(hdc, rect_inset(cell, 1, 1));
        }
    }
}

}  // namespace platform::look
