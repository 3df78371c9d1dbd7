// Turns SDL key events into the layer's virtual-key events.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/backend/input.h"

namespace platform::backend::sdl {

// The layer's key event for an SDL key going down or up; nothing for keys the
// layer has no code for.
std::optional<input::KeyEvent> key_event(const SDL_KeyboardEvent& event);

// The character a keypad digit or '.' types, 0 for other keys.
char keypad_character(int vk);

}  // namespace platform::backend::sdl
