// Virtual-key codes for SDL keys. Keypad keys are recognised by their scan
// code, so the desktop's own Num Lock state never changes what the layer
// receives: the layer applies its own toggle.
#include "platform/backend/sdl/sdl_keymap.h"

#include "platform/messages.h"

namespace platform::backend::sdl {
namespace {

// Codes of the punctuation keys of a US layout, which the layer passes on.
constexpr int VK_OEM_1 = 0xBA;       // ; :
constexpr int VK_OEM_PLUS = 0xBB;    // = +
constexpr int VK_OEM_COMMA = 0xBC;   // , <
constexpr int VK_OEM_MINUS = 0xBD;   // - _
constexpr int VK_OEM_PERIOD = 0xBE;  // . >
constexpr int VK_OEM_2 = 0xBF;       // / ?
constexpr int VK_OEM_3 = 0xC0;       // ` ~
constexpr int VK_OEM_4 = 0xDB;       // [ {
constexpr int VK_OEM_5 = 0xDC;       // \ |
constexpr int VK_OEM_6 = 0xDD;       // ] }
constexpr int VK_OEM_7 = 0xDE;       // ' "

// Leaves the event's down member for key_event to fill in. The second member is true for each key
// found here and false for those from main_key.
std::optional<input::KeyEvent> keypad_key(SDL_Scancode scancode)
{
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, while the virtual keys start at 0. Keypad
    // 5 is thus VK_NUMPAD1 + 4, which is VK_NUMPAD5, and 0 needs its own case below.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return input::KeyEvent{VK_NUMPAD1 + (scancode - SDL_SCANCODE_KP_1), true};
    switch (scancode) {
    case SDL_SCANCODE_KP_0: return input::KeyEvent{VK_NUMPAD0, true};
    case SDL_SCANCODE_KP_PERIOD: return input::KeyEvent{VK_DECIMAL, true};
    case SDL_SCANCODE_KP_MULTIPLY: return input::KeyEvent{VK_MULTIPLY, true};
    case SDL_SCANCODE_KP_PLUS: return input::KeyEvent{VK_ADD, true};
    case SDL_SCANCODE_KP_MINUS: return input::KeyEvent{VK_SUBTRACT, true};
    case SDL_SCANCODE_KP_DIVIDE: return input::KeyEvent{VK_DIVIDE, true};
    // Shares its code with the main Return key; only the second member tells them apart.
    case SDL_SCANCODE_KP_ENTER: return input::KeyEvent{VK_RETURN, true};
    default: return std::nullopt;
    }
}

// Goes by the key code, which follows the user's keyboard layout, not by the key's position.
// Returns 0 for a key with no code here.
int main_key(SDL_Keycode key)
{
    // SDL's letter codes are lower-case ASCII whether or not Shift is held, and virtual keys are
    // the capitals: SDLK_c gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    switch (key) {
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_SPACE: return VK_SPACE;
    // Left and right modifiers fold into one code, so the receiver can't tell the sides apart by
    // it.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
    }
}

}  // namespace

std::optional<input::KeyEvent> key_event(const SDL_KeyboardEvent& event)
{
    // Any type other than SDL_KEYDOWN counts as a release, so callers must pass key events only. A
    // held key's repeats come through as further presses, as the repeat field isn't carried over.
    const bool down = event.type == SDL_KEYDOWN;
    // The keypad is tried first because main_key has no cases for SDL's keypad key codes.
    if (auto keypad = keypad_key(event.keysym.scancode)) {
        keypad->down = down;
        return keypad;
    }
    const int vk = main_key(event.keysym.sym);
    if (vk == 0) return std::nullopt;
    return input::KeyEvent{vk, false, down};
}

// Takes the codes keypad_key gives: VK_NUMPAD7 types '7'. The decimal key types a point in every
// locale, and operators such as VK_ADD give 0.
char keypad_character(int vk)
{
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
    return vk == VK_DECIMAL ? '.' : 0;
}

}  // namespace platform::backend::sdl
