// Dialog units: a fixed table of base units per dialog font, so that layout
// never depends on which face renders the text.
#pragma once

#include "platform/resources.h"

namespace platform::portable {

struct BaseUnits {
    int cx = 8;
    int cy = 16;
};

// Base units of a template's font; the system font (8 x 16) without one.
BaseUnits dialog_base_units(const char* faceName, int pointSize);
// Base units of a dialog template: its font's with DS_SETFONT and a face,
// the system font's otherwise.
BaseUnits template_base_units(const DialogTemplate& dialog);
// a * b / c rounded half away from zero; 0 when c is 0.
int mul_div(int a, int b, int c);
inline int dlu_to_px_x(int dlu, BaseUnits units) { return mul_div(dlu, units.cx, 4); }
inline int dlu_to_px_y(int dlu, BaseUnits units) { return mul_div(dlu, units.cy, 8); }

}  // namespace platform::portable
