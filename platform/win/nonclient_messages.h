// Messages of the non-client area (frame, caption and its boxes, menu bar):
// mouse input there reaches the window's default processing through the queue.
#pragma once

#include "platform/types.h"

namespace platform::win {

constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;

// Hit codes carried in wParam; lParam holds the screen point.
constexpr WPARAM HTCLIENT = 1;
constexpr WPARAM HTCAPTION = 2;
constexpr WPARAM HTSYSMENU = 3;
constexpr WPARAM HTMENU = 5;
constexpr WPARAM HTMINBUTTON = 8;
constexpr WPARAM HTMAXBUTTON = 9;
constexpr WPARAM HTBORDER = 18;
constexpr WPARAM HTCLOSE = 20;

// True when the Alt key went down and up with no other key in between.
bool alt_pressed_alone();

}  // namespace platform::win
