// What a colour well keeps between messages: its swatches, laid out in
// rows of columns, and the one chosen.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::commdlg {

struct ColourWell {
    std::vector<COLORREF> colours;
    int columns = 1;
    int selection = -1;
};

// Where a swatch lies in the well's client area.
RECT colour_well_cell(HWND hwnd, const ColourWell& well, int index);

}  // namespace platform::commdlg
