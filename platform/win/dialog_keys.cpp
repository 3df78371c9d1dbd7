// The dialog manager's keyboard: Tab and Shift+Tab over tab stops, arrows
// within a group, Enter and Esc as the default commands, a button's underlined
// letter; everything else is translated and dispatched.
#include <strings.h>

#include <cctype>
#include <string>

#include "platform/dialog.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// Turns keyboard messages for a dialog or its descendants into focus moves, WM_COMMAND messages
// and button clicks. IsDialogMessageA offers a key press to handle_key and a character to
// press_mnemonic; what they decline is translated and dispatched there, so a TRUE result means the
// caller must not dispatch the message again. The focused control says through WM_GETDLGCODE which
// keys it keeps. That send can run program code that destroys windows, so both handlers look the
// dialog up after it.
bool class_is(const Window& w, const char* name)
{
    return w.window_class && strcasecmp(w.window_class->name.c_str(), name) == 0;
}

bool is_multiline_edit(const Window& w) { return class_is(w, "edit") && (w.style & ES_MULTILINE); }

bool is_push_button(const Window& w)
{
    const DWORD type = w.style & BS_TYPEMASK;
    return class_is(w, "button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool can_take_focus(HWND h)
{
    const Window* w = find(h);
    return w && w->visible() && w->enabled();
}

// Goes once round the children from the focus. The last step comes back to the start, so a lone
// tab stop returns itself and null means there is none.
HWND next_tab_stop(const Window& dialog, HWND from, bool backwards)
{
    const auto& list = dialog.children;
    const int n = static_cast<int>(list.size());
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (list[i] == from) start = i;
    }
    // For a focus that is not a direct child, the first step must land on an end of the list:
    // forwards from n - 1 to 0, backwards from 0 to n - 1.
    if (start < 0) start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // The second remainder keeps the index from going negative: with n = 5 and start 0, one
        // step back gives -1, then 4.
        const int i = ((start + (backwards ? -step : step)) % n + n) % n;
        const Window* c = find(list[i]);
        if (c && (c->style & WS_TABSTOP) && can_take_focus(list[i])) return list[i];
    }
    return nullptr;
}

// A group runs from the nearest WS_GROUP child at or before the focus up to, but not including,
// the next one; the search wraps inside it. Steps stop short of the group's size, so the focus
// itself is not offered and a group of one gives null.
HWND next_in_group(const Window& dialog, HWND from, bool backwards)
{
    const auto& list = dialog.children;
    const int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (list[i] == from) at = i;
    }
    if (at < 0) return nullptr;
    int first = at;
    while (first > 0 && !(find(list[first])->style & WS_GROUP)) --first;
    int end = at + 1;
    while (end < n && !(find(list[end])->style & WS_GROUP)) ++end;
    const int size = end - first;
    for (int step = 1; step < size; ++step) {
        const int i = first + ((at - first + (backwards ? -step : step)) % size + size) % size;
        if (!can_take_focus(list[i])) continue;
        if (SendMessageA(list[i], WM_GETDLGCODE, 0, 0) & DLGC_STATIC) continue;
        return list[i];
    }
    return nullptr;
}

void send_command(HWND dialog, int id, WORD code, HWND control)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// True when the key was the dialog's to handle.
bool handle_key(HWND dialog, MSG& msg)
{
    const int vk = static_cast<int>(msg.wParam);
    const HWND focus = GetFocus();
    const Window* f = IsChild(dialog, focus) ? find(focus) : nullptr;
    const LRESULT code = f ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
    const Window* d = find(dialog);
    // With the dialog gone the key counts as handled, so that IsDialogMessageA does not go on to
    // dispatch it.
    if (!d) return true;
    switch (vk) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return false;
        const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (const HWND next = next_tab_stop(*d, focus, backwards)) {
            SetFocus(next);
            // A control that reports DLGC_HASSETSEL gets its whole text selected when Tab reaches
            // it; 0 to -1 means everything.
            if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
        }
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (!f || (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))) return false;
        if (const HWND next = next_in_group(*d, focus, vk == VK_LEFT || vk == VK_UP)) SetFocus(next);
        return true;
    }
    case VK_RETURN: {
        const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // A multi-line edit keeps Enter only with ES_WANTRETURN or while Ctrl is down; otherwise
        // Enter acts as the dialog's command.
        if (f && is_multiline_edit(*f) && ((f->style & ES_WANTRETURN) || ctrl)) return false;
        if (f && is_push_button(*f)) {
            send_command(dialog, f->id, BN_CLICKED, focus);
        } else {
            // IDOK is sent even if the dialog has no such control; the control handle in lParam is
            // then null.
            send_command(dialog, IDOK, 0, GetDlgItem(dialog, IDOK));
        }
        return true;
    }
    case VK_ESCAPE:
        if (f && is_multiline_edit(*f)) return false;
        send_command(dialog, IDCANCEL, 0, GetDlgItem(dialog, IDCANCEL));
        return true;
    default:
        return false;
    }
}

// The letter after the '&' of a control's text, upper-cased; 0 for none.
int mnemonic_of(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return std::toupper(static_cast<unsigned char>(text[i + 1]));
        // Steps over the second half of a doubled '&', which stands for a literal ampersand:
        // "A&&B&c" gives 'C'.
        ++i;
    }
    return 0;
}

// A typed letter (with Alt, or without where the focus takes no characters)
// presses the button whose text underlines it, as the dialog manager does.
bool press_mnemonic(HWND dialog, const MSG& msg)
{
    const HWND focus = GetFocus();
    // Only a plain WM_CHAR is held back for a control that wants characters; with Alt the message
    // is WM_SYSCHAR and goes straight to the search.
    if (msg.message == WM_CHAR && IsChild(dialog, focus) &&
        (SendMessageA(focus, WM_GETDLGCODE, msg.wParam, 0) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
        return false;
    const int letter = std::toupper(static_cast<int>(msg.wParam & 0xFF));
    if (letter < '0' || letter > 'Z') return false;
    const Window* d = find(dialog);
    if (!d) return false;
    for (const HWND child : d->children) {
        const Window* c = find(child);
        if (!c || !class_is(*c, "button") || !can_take_focus(child) || mnemonic_of(c->text) != letter) continue;
        SendMessageA(child, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

}  // namespace

}  // namespace platform::win

namespace platform {

BOOL IsDialogMessageA(HWND dialog, MSG* msg)
{
    if (!msg || !win::find(dialog) || !win::is_same_or_descendant(dialog, msg->hwnd)) return FALSE;
    if (msg->message == WM_KEYDOWN && win::handle_key(dialog, *msg)) return TRUE;
    if ((msg->message == WM_CHAR || msg->message == WM_SYSCHAR) && win::press_mnemonic(dialog, *msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

}  // namespace platform
