// Small private control classes of the message box and the common dialogs:
// the message box picture and the colour swatches of the colour chooser.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

namespace platform::commdlg {

// Class names, registered with the standard classes.
constexpr const char* MESSAGE_ICON_CLASS = "QzMessageIcon";
constexpr const char* COLOUR_WELL_CLASS = "QzColourWell";

// A message box picture; the window text names it: "warning", "question",
// "error" or "information".
LRESULT message_icon_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A grid of colour swatches (one cell makes a plain preview). A click or an
// arrow key selects a cell and sends WM_COMMAND(id, BN_CLICKED) to the parent.
LRESULT colour_well_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// wParam: columns; lParam: const std::vector<COLORREF>* with the cells' colours.
constexpr UINT CW_SETCOLOURS = WM_USER + 1;
constexpr UINT CW_SETSELECTION = WM_USER + 2;  // wParam: cell index, or -1 for none
constexpr UINT CW_GETSELECTION = WM_USER + 3;  // returns the cell index or -1
constexpr UINT CW_SETCOLOUR = WM_USER + 4;     // wParam: cell index; lParam: the colour
constexpr UINT CW_GETCOLOUR = WM_USER + 5;     // wParam: cell index; returns its colour

}  // namespace platform::commdlg
