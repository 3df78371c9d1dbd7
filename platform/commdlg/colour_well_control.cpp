// A grid of colour swatches for the colour chooser, chosen by click or arrow
// keys; each swatch's place is worked out here, its picture in the look.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/access/layer_events.h"
#include "platform/commdlg/colour_well_state.h"
#include "platform/commdlg/picture_controls.h"
#include "platform/controls/control_registry.h"
#include "platform/controls/control_support.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"
#include "platform/look/colour_well_look.h"

namespace platform::commdlg {
namespace {

// Keeps one ColourWell per window in the layer state, looked up by handle, and answers the
// messages that read or change it. Clicks and arrow keys both work out a swatch index and pass it
// to choose, which stores it, repaints, raises the accessibility event and then notifies the
// parent. The CW_ messages change the state directly and send the parent nothing. Drawing and hit
// testing share colour_well_cell, so a click lands on the swatch drawn at that point.
controls::ControlRegistry<ColourWell>& wells() { return layer_state().colour_wells; }

// Rounds up so that a part-filled last row counts: 10 colours in 4 columns give (10 + 3) / 4 = 3
// rows.
int rows_of(const ColourWell& well) { return (static_cast<int>(well.colours.size()) + well.columns - 1) / well.columns; }

}  // namespace

RECT colour_well_cell(HWND hwnd, const ColourWell& well, int index)
{
    const RECT client = controls::client_rect(hwnd);
    // An empty well has no rows, and the height is divided by this number below.
    const int rows = std::max(rows_of(well), 1);
    const int column = index % well.columns;
    const int row = index / well.columns;
    const int w = rect_width(client);
    const int h = rect_height(client);
    // Multiplying before dividing spreads the spare pixels and makes neighbours share an edge: 3
    // columns in a width of 100 have edges at 0, 33, 66 and 100.
    return make_rect(column * w / well.columns, row * h / rows, (column + 1) * w / well.columns,
                           (row + 1) * h / rows);
}

namespace {

void draw(HWND hwnd, HDC hdc)
{
    const ColourWell& well = wells().at(hwnd);
    look::ColourWellPicture picture;
    picture.client = controls::client_rect(hwnd);
    for (int i = 0; i < static_cast<int>(well.colours.size()); ++i)
        picture.cells.push_back(colour_well_cell(hwnd, well, i));
    // Points at the well's own vector, so the picture must not outlive this call.
    picture.colours = &well.colours;
    picture.selection = well.selection;
    picture.focused = GetFocus() == hwnd;
    look::draw_colour_well(hdc, picture);
}

void update(HWND hwnd)
{
    controls::repaint_now(hwnd, [hwnd](HDC hdc, const RECT&) { draw(hwnd, hdc); });
}

void choose(HWND hwnd, int index)
{
    ColourWell& well = wells().at(hwnd);
    if (index < 0 || index >= static_cast<int>(well.colours.size()))
        return;
    // Choosing the current swatch again still notifies the parent, but raises no selection event.
    const bool changed = well.selection != index;
    well.selection = index;
    update(hwnd);
    if (changed)
        access::raise_for_window(access::EventKind::SelectionChanged, hwnd);
    controls::notify_parent(hwnd, BN_CLICKED);
}

}  // namespace

LRESULT colour_well_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        wells().erase(hwnd);
        break;
    case WM_PAINT: {
        controls::PaintDC dc(hwnd);
        if (dc.get())
            draw(hwnd, dc.get());
        return 0;
    }
    case WM_GETDLGCODE:
        // Without this the dialog manager would use the arrow keys to move between controls.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        update(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (controls::style_of(hwnd) & WS_TABSTOP)
            SetFocus(hwnd);
        const ColourWell& well = wells().at(hwnd);
        // The signed cast keeps positions left of or above the client area negative: a low word of
        // 0xFFFF is -1, not 65535.
        const int x = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        const int y = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        for (int i = 0; i < static_cast<int>(well.colours.size()); ++i)
            if (rect_contains(colour_well_cell(hwnd, well, i), x, y))
                choose(hwnd, i);
        return 0;
    }
    case WM_KEYDOWN: {
        const ColourWell& well = wells().at(hwnd);
        const int count = static_cast<int>(well.colours.size());
        // With nothing selected (-1) the arrows start from swatch 0, so Right chooses swatch 1.
        const int at = std::max(well.selection, 0);
        int target = at;
        if (wParam == VK_LEFT)
            target = at - 1;
        else if (wParam == VK_RIGHT)
            target = at + 1;
        else if (wParam == VK_UP)
            target = at - well.columns;
        else if (wParam == VK_DOWN)
            target = at + well.columns;
        else
            return 0;
        // Only the ends of the whole list stop a move. With 8 columns, Left from 8 goes to 7 at
        // the end of the row above, while Up from 3 gives -5 and does nothing.
        if (target >= 0 && target < count)
            choose(hwnd, target);
        return 0;
    }
    case CW_SETCOLOURS: {
        ColourWell& well = wells().at(hwnd);
        // At least one column, because the layout divides by this number.
        well.columns = std::max(static_cast<int>(wParam), 1);
        // Copies the colours, so the sender's vector need only last for the call.
        well.colours = *reinterpret_cast<const std::vector<COLORREF>*>(lParam);
        well.selection = -1;
        update(hwnd);
        access::raise_for_window(access::EventKind::ChildrenChanged, hwnd);
        return 0;
    }
    case CW_SETSELECTION: {
        int& selection = wells().at(hwnd).selection;
        const bool changed = selection != static_cast<int>(wParam);
        selection = static_cast<int>(wParam);
        update(hwnd);
        if (changed)
            access::raise_for_window(access::EventKind::SelectionChanged, hwnd);
        return 0;
    }
    case CW_GETSELECTION:
        return wells().at(hwnd).selection;
    case CW_SETCOLOUR: {
        ColourWell& well = wells().at(hwnd);
        const auto index = static_cast<std::size_t>(wParam);
        // The index is unsigned, so this one test also turns away a negative one, which wraps to a
        // huge value.
        if (index < well.colours.size()) {
            well.colours[index] = static_cast<COLORREF>(lParam);
            update(hwnd);
        }
        return 0;
    }
    case CW_GETCOLOUR: {
        const ColourWell& well = wells().at(hwnd);
        const auto index = static_cast<std::size_t>(wParam);
        // An index out of range gives 0, which is also the value of black.
        return index < well.colours.size() ? static_cast<LRESULT>(well.colours[index]) : 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::commdlg
