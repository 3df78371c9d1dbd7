// Test support for drawing card pictures.
#include "drawing_window.h"

#include "platform/api.h"
#include "runner/dialog_runner.h"

using namespace platform;

namespace cards_test {

namespace {

LRESULT plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

HWND make_current_window(int width, int height)
{
    WNDCLASSA c;
    c.lpszClassName = "cards-test";
    c.lpfnWndProc = &plain_proc;
    RegisterClassA(&c);  // already registered by an earlier test of this process: fine
    hWnd_sim_dialog = CreateWindowExA(0, "cards-test", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                      nullptr, nullptr, nullptr);
    return hWnd_sim_dialog;
}

}  // namespace cards_test
