// Default processing of messages: window text and font storage, painting,
// closing, and the keys and clicks that reach the menu bar.
#include <algorithm>
#include <cstring>

#include "platform/access/layer_events.h"
#include "platform/gdi/rect.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/nonclient_messages.h"
#include "platform/win/window_manager.h"

namespace platform::win {

namespace {

// WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared. A plain
// test for nonzero would take a window with just a border for one with a caption.
bool closable_by_keyboard(const Window& top) { return (top.style & WS_SYSMENU) || (top.style & WS_CAPTION) == WS_CAPTION; }

LRESULT set_text(HWND hwnd, const char* text)
{
    Window* w = find(hwnd);
    if (!w) return FALSE;
    // A null text clears the stored one. The text is stored before the refresh and the
    // accessibility event, so whatever they trigger finds the new text.
    w->text = text ? text : "";
    if (!w->is_child()) refresh_nonclient(hwnd);
    access::raise_text_changed(hwnd);
    return TRUE;
}

LRESULT get_text(const Window& w, WPARAM max, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || max == 0) return 0;
    // max counts the terminator as well: "Hello" with a max of 4 copies "Hel" and returns 3. The
    // test for 0 above keeps max - 1 from wrapping to a huge value.
    const std::size_t n = std::min<std::size_t>(w.text.size(), max - 1);
    std::memcpy(out, w.text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

int title_at(const Window& top, POINT screenPoint)
{
    const std::vector<RECT> titles = menu_title_rects(top);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Title rectangles are relative to the window, the point is on the screen, so each is
        // shifted by the window's corner before the test. The result indexes the titles from 0,
        // and -1 means none was hit.
        if (rect_contains(rect_offset(titles[i], top.rect.left, top.rect.top), screenPoint)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

}  // namespace platform::win

namespace platform {

// Most messages are answered inside the switch. The three system key messages break out of it
// instead and are handled below, after a child has passed them to its top-level window.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace win;
    Window* w = find(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_SETTEXT:
        return set_text(hwnd, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
        return get_text(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        // lParam is the sender's redraw flag; without it the new font shows at the next painting.
        if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    case WM_PAINT:
        default_paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_CLOSE:
        // The window may be gone after this call, so w must not be used again.
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND: {
        const HWND top = top_level_of(w)->handle;
        // The low four bits of a system command are reserved for the system and must be masked
        // off: 0xF063 is still SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // Sends WM_CLOSE instead of destroying the window, so its procedure can ask or refuse.
            // The command acts on the top-level window even when a child received it.
            SendMessageA(top, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(top, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(top, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            ShowWindow(top, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        break;
    case WM_NCLBUTTONDOWN: {
        // The halves are signed screen coordinates. The cast to short keeps points left of or
        // above the origin negative: 0xFFF6 is -10, not 65526.
        const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (wParam == HTMENU) {
            const int title = title_at(*w, p);
            if (title >= 0) track_menu(hwnd, title, MenuStart::Open);
        }
        return 0;
    }
    default:
        return 0;
    }
    // Keys with Alt, F10 and menu mnemonics belong to the top-level window.
    if (w->is_child()) return SendMessageA(top_level_of(w)->handle, message, wParam, lParam);
    const int vk = static_cast<int>(wParam);
    if (message == WM_SYSKEYDOWN) {
        // Bit 29 tells whether Alt was down. The test matters because F10 arrives as WM_SYSKEYDOWN
        // without Alt.
        const bool with_alt = (lParam & (LPARAM{1} << 29)) != 0;
        if (vk == VK_F4 && with_alt && closable_by_keyboard(*w)) {
            // Takes the route through WM_SYSCOMMAND and then WM_CLOSE, so the window's procedure
            // can step in at either message.
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (vk == VK_SPACE && with_alt) {
            track_system_menu(hwnd, true);
        } else if (vk == VK_F10 && find_menu(w->menu)) {
            track_menu(hwnd, 0, MenuStart::TitleOnly);
        }
    } else if (message == WM_SYSKEYUP) {
        // Releasing Alt enters the menu bar only if no other key was used with it; otherwise the
        // end of a combination such as Alt+F4 would enter it too.
        if (vk == VK_MENU && alt_pressed_alone() && find_menu(w->menu)) track_menu(hwnd, 0, MenuStart::TitleOnly);
    } else if (message == WM_SYSCHAR) {
        if (const Menu* menu = find_menu(w->menu)) {
            const int title = menu_title_for_mnemonic(*menu, static_cast<int>(wParam));
            // Title 0 is a valid match, so the test is for a negative result, not for zero.
            if (title >= 0) track_menu(hwnd, title, MenuStart::OpenAtFirstItem);
        }
    }
    return 0;
}

BOOL SetWindowTextA(HWND hwnd, const char* text)
{
    if (!win::find(hwnd)) return FALSE;
    // Goes through the window's procedure, so a control can react to its new text. DefWindowProcA
    // stores it if the message gets that far.
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, char* buffer, int maxCount)
{
    // A count of zero or less is refused before the cast to WPARAM, where -1 would turn into an
    // enormous buffer size.
    if (!win::find(hwnd) || !buffer || maxCount <= 0) return 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd)
{
    if (!win::find(hwnd)) return 0;
    // The length excludes the terminator, so a caller needs a buffer one byte larger.
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LONG GetWindowLongA(HWND hwnd, int index)
{
    const win::Window* w = win::find(hwnd);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_ID) return w->id;
    // An index other than the two above gives 0, the same answer as for an unknown window.
    return 0;
}

int GetDlgCtrlID(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    return w ? w->id : 0;
}

}  // namespace platform
