// The classic 3-D colour scheme that every control picture is drawn in.
#pragma once

#include "platform/gdi.h"

namespace platform::look {

// Names the system colours by their role in the look. Each function asks GetSysColor on every call
// and stores nothing, so a repaint uses the colours then in force. The values are COLORREFs for
// GDI calls, not surface pixels.
inline COLORREF face() { return GetSysColor(COLOR_BTNFACE); }
inline COLORREF shadow() { return GetSysColor(COLOR_BTNSHADOW); }
inline COLORREF highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }
inline COLORREF dark_shadow() { return GetSysColor(COLOR_3DDKSHADOW); }
inline COLORREF light() { return GetSysColor(COLOR_3DLIGHT); }
inline COLORREF field() { return GetSysColor(COLOR_WINDOW); }
inline COLORREF field_text() { return GetSysColor(COLOR_WINDOWTEXT); }
inline COLORREF button_text() { return GetSysColor(COLOR_BTNTEXT); }
inline COLORREF grey_text() { return GetSysColor(COLOR_GRAYTEXT); }
inline COLORREF selection() { return GetSysColor(COLOR_HIGHLIGHT); }
inline COLORREF selection_text() { return GetSysColor(COLOR_HIGHLIGHTTEXT); }

}  // namespace platform::look
