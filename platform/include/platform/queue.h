// The message queue: posting, sending, retrieval with filters, timers.
#pragma once

#include "platform/types.h"

namespace platform {

// Queues a message for the window; FALSE when hwnd names no window.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once; 0 when hwnd names no window.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Waits without spinning for the next message of hwnd or one of its
// descendants (any window when hwnd is NULL) whose id lies in min..max (any id
// when both are 0). Posted and input messages come in arrival order, then
// WM_PAINT for a window with an invalid area, then WM_TIMER. Returns 0 for
// WM_QUIT or when the filter window no longer exists, -1 never, else nonzero.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);  // posts WM_CHAR for character keys
LRESULT DispatchMessageA(const MSG* msg);

// Timers: the same id on the same window replaces the timer; periods below
// 10 ms become 10 ms; at most one WM_TIMER per timer is pending at a time.
std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, void* unused);
BOOL KillTimer(HWND hwnd, std::uintptr_t id);

}  // namespace platform
