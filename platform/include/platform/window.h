// Windows: creation, placement, text, focus, painting requests, window classes
// with their pointers and icons.
#pragma once

#include "platform/types.h"

namespace platform {

// Creates a window of a registered class ("button", "edit", "static",
// "listbox", case-insensitive) or of the dialog class. A child is created at
// the bottom of its siblings' z-order; hMenu carries a child's control id.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU hMenu, HINSTANCE instance, void* param);
// Destroys the window and its children; FALSE when the handle names no window.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
// Shows, hides, maximises, minimises or restores; returns whether it was visible.
BOOL ShowWindow(HWND hwnd, int cmdShow);

struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;  // restored rectangle, frame included, in screen pixels
};
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);

// Moves or resizes without changing z-order when SWP_NOZORDER; any position, negative included.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen pixels, frame included
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
HWND WindowFromPoint(POINT screenPoint);

BOOL SetWindowTextA(HWND hwnd, const char* text);
int GetWindowTextA(HWND hwnd, char* buffer, int maxCount);
int GetWindowTextLengthA(HWND hwnd);
constexpr int GWL_STYLE = -16;
constexpr int GWL_ID = -12;
LONG GetWindowLongA(HWND hwnd, int index);  // GWL_STYLE or GWL_ID
int GetDlgCtrlID(HWND hwnd);

// Marks the client area (or a part) invalid; with erase TRUE it is refilled
// with the dialog face colour at once.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);

BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Default processing for windows of the program's own procedures.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Window classes: a procedure plus a class pointer and icon shared by all
// windows of the class.
struct WNDCLASSA {
    const char* lpszClassName = nullptr;
    WNDPROC lpfnWndProc = nullptr;
    HCURSOR hCursor = nullptr;
    HICON hIcon = nullptr;
};
BOOL RegisterClassA(const WNDCLASSA* windowClass);
// Changes the class pointer (GCL_HCURSOR) or icon (GCL_HICON) of the whole
// class of hwnd from now on; returns the previous value.
std::uintptr_t SetClassLongA(HWND hwnd, int index, std::uintptr_t value);
std::uintptr_t GetClassLongA(HWND hwnd, int index);

// Pointers and icons from an instance's resources, or the standard ones
// (IDC_ARROW, IDC_IBEAM) with a null instance. NULL for an unknown id.
HCURSOR LoadCursorA(HINSTANCE instance, int id);
HICON LoadIconA(HINSTANCE instance, int id);
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;

// Screen size in pixels (the OS window's client size in the real program).
int GetSystemMetrics(int index);
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

}  // namespace platform
