// Placeholders that let the layer link while its calls are being written;
// each is replaced by the real call and this file is deleted when empty.

#include "platform/window.h"
#include "platform/queue.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/keyboard.h"
#include "platform/resources.h"
#include "platform/clock.h"
#include "platform/backend/backend.h"
#include "platform/backend/input.h"

namespace platform {
// Gives the layer's calls bodies that do no work and answer with null, zero or FALSE. The
// parameters are unnamed because none is read, and {} yields the zero value of whatever type is
// returned. No call here affects the result of another, so their order has no effect. A body here
// and one with the same signature in another linked source define the same symbol twice, so a stub
// has to go in the same step that brings in its real call.
HWND CreateWindowExA(DWORD, const char*, const char*, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, void*) { return nullptr; }
BOOL DestroyWindow(HWND) { return {}; }
BOOL IsWindow(HWND) { return {}; }
BOOL IsWindowVisible(HWND) { return {}; }
BOOL IsChild(HWND, HWND) { return {}; }
HWND GetParent(HWND) { return nullptr; }
BOOL ShowWindow(HWND, int) { return {}; }
// Returns FALSE without writing the structure, as do the rectangle and point calls below; a caller
// must test the result before it reads the output.
BOOL GetWindowPlacement(HWND, WINDOWPLACEMENT*) { return {}; }
BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT) { return {}; }
BOOL MoveWindow(HWND, int, int, int, int, BOOL) { return {}; }
BOOL GetClientRect(HWND, RECT*) { return {}; }
BOOL GetWindowRect(HWND, RECT*) { return {}; }
BOOL ClientToScreen(HWND, POINT*) { return {}; }
BOOL ScreenToClient(HWND, POINT*) { return {}; }
HWND WindowFromPoint(POINT) { return nullptr; }
BOOL SetWindowTextA(HWND, const char*) { return {}; }
// A length of 0 comes back and the buffer is left as it was, without even a terminator.
int GetWindowTextA(HWND, char*, int) { return {}; }
int GetWindowTextLengthA(HWND) { return {}; }
LONG GetWindowLongA(HWND, int) { return {}; }
int GetDlgCtrlID(HWND) { return {}; }
BOOL InvalidateRect(HWND, const RECT*, BOOL) { return {}; }
BOOL ValidateRect(HWND, const RECT*) { return {}; }
BOOL UpdateWindow(HWND) { return {}; }
BOOL EnableWindow(HWND, BOOL) { return {}; }
BOOL IsWindowEnabled(HWND) { return {}; }
HWND SetFocus(HWND) { return nullptr; }
HWND GetFocus() { return nullptr; }
HWND GetActiveWindow() { return nullptr; }
HWND SetCapture(HWND) { return nullptr; }
BOOL ReleaseCapture() { return {}; }
HWND GetCapture() { return nullptr; }
// The zero result is also the usual answer for a message that was handled.
LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return {}; }
// FALSE reports that the class was not registered.
BOOL RegisterClassA(const WNDCLASSA*) { return {}; }
std::uintptr_t SetClassLongA(HWND, int, std::uintptr_t) { return {}; }
std::uintptr_t GetClassLongA(HWND, int) { return {}; }
HCURSOR LoadCursorA(HINSTANCE, int) { return nullptr; }
HICON LoadIconA(HINSTANCE, int) { return nullptr; }
int GetSystemMetrics(int) { return {}; }
}  // namespace platform

namespace platform {
// FALSE tells the caller that nothing was queued.
BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) { return {}; }
LRESULT SendMessageA(HWND, UINT, WPARAM, LPARAM) { return {}; }
void PostQuitMessage(int) {}
// Zero is what a retrieval loop sees for WM_QUIT, so while (GetMessageA(...)) ends at its first
// test, with the MSG unwritten.
BOOL GetMessageA(MSG*, HWND, UINT, UINT) { return {}; }
// Here zero means that no message waits, so a polling loop carries on with its other work.
BOOL PeekMessageA(MSG*, HWND, UINT, UINT, UINT) { return {}; }
BOOL TranslateMessage(const MSG*) { return {}; }
LRESULT DispatchMessageA(const MSG*) { return {}; }
// Zero is the failure value of SetTimer, so no timer id is handed out.
std::uintptr_t SetTimer(HWND, std::uintptr_t, UINT, void*) { return {}; }
BOOL KillTimer(HWND, std::uintptr_t) { return {}; }
}  // namespace platform

namespace platform {
// The dialog procedure is not called, so no WM_INITDIALOG arrives before the null result.
HWND CreateDialogParamA(HINSTANCE, int, HWND, DLGPROC, LPARAM) { return nullptr; }
BOOL IsDialogMessageA(HWND, MSG*) { return {}; }
HWND GetDlgItem(HWND, int) { return nullptr; }
BOOL SetDlgItemTextA(HWND, int, const char*) { return {}; }
// As with GetWindowTextA, the buffer is not touched.
UINT GetDlgItemTextA(HWND, int, char*, int) { return {}; }
BOOL CheckDlgButton(HWND, int, UINT) { return {}; }
UINT IsDlgButtonChecked(HWND, int) { return {}; }
LRESULT SendDlgItemMessageA(HWND, int, UINT, WPARAM, LPARAM) { return {}; }
}  // namespace platform

namespace platform {
HMENU GetMenu(HWND) { return nullptr; }
int EnableMenuItem(HMENU, UINT, UINT) { return {}; }
int GetMenuState(HMENU, UINT, UINT) { return {}; }
}  // namespace platform

namespace platform {
// Zero means both that the key is up and that its toggle is off.
short GetKeyState(int) { return {}; }
BOOL GetKeyboardState(BYTE*) { return {}; }
BOOL SetKeyboardState(const BYTE*) { return {}; }
}  // namespace platform

namespace platform {
HINSTANCE make_instance(const ResourceBundle&) { return nullptr; }
// Null for any handle agrees with the null handle from make_instance: code that asks for a bundle
// takes its path for no resources.
const ResourceBundle* instance_resources(HINSTANCE) { return nullptr; }
}  // namespace platform

namespace platform {
DWORD GetTickCount() { return {}; }
std::int64_t calendar_time() { return {}; }
// Returns at once, and so does wait_next_second; a loop paced by them runs without a pause.
void Sleep(DWORD) {}
void wait_next_second() {}
void random_seed(unsigned) {}
int random_next() { return {}; }
}  // namespace platform

namespace platform::backend {
// The backend is taken by value, so ownership passes in and the object is destroyed as the call
// ends.
void install_backend(std::unique_ptr<Backend>) {}
Backend& current_backend() { static Backend* none = nullptr; return *none; }
}  // namespace platform::backend

namespace platform::input {
// Input handed to this group is dropped, and nothing reaches a queue.
void mouse_move(int, int) {}
void mouse_button(int, int, MouseButton, bool) {}
void mouse_wheel(int, int, int) {}
void key(const KeyEvent&) {}
void text(const char*) {}
void resize_screen(int, int) {}
void close_request() {}
void set_num_lock(bool) {}
}  // namespace platform::input
