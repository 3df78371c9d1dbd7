// The laid-out cards told to a screen reader as push buttons of the main
// window: each named by its card and how it lies, described by its position's
// meaning, focused where the keyboard's focus is, and pressed as Enter on it.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

// What a card's button posts to the main window; wParam is its position.
constexpr platform::UINT CARD_PRESSED = platform::WM_USER + 101;

// Tells the buttons of the reading on show, after each drawing of it.
void describe_cards();
// The reading has left the window: its buttons go with it.
void forget_cards();
