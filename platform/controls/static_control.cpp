// The "static" class: left-aligned, centred or right-aligned word-wrapped
// text, or a black frame. It sends nothing, shows '&' as it stands, and a
// new text appears at once, even while nobody reads messages.
#include "platform/controls/control_procs.h"
#include "platform/controls/control_support.h"
#include "platform/look/static_look.h"

namespace platform::controls {
namespace {

void draw(HWND hwnd, HDC hdc, const RECT& client)
{
    const DWORD type = style_of(hwnd) & SS_TYPEMASK;
    if (type == SS_BLACKFRAME) {
        // Only the frame: what lies inside belongs to whoever draws there.
        look::draw_black_frame(hdc, client);
        return;
    }
    const look::TextAlign align = type == SS_CENTER  ? look::TextAlign::Centre
                                  : type == SS_RIGHT ? look::TextAlign::Right
                                                     : look::TextAlign::Left;
    const std::string text = stored_text(hwnd);
    look::draw_static_text(hdc, client, text.c_str(), align, IsWindowEnabled(hwnd) != FALSE);
}

void update(HWND hwnd)
{
    repaint_now(hwnd, [hwnd](HDC hdc, const RECT& client) { draw(hwnd, hdc, client); });
}

}  // namespace

LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PaintDC dc(hwnd);
        if (dc.get())
            draw(hwnd, dc.get(), client_rect(hwnd));
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        update(hwnd);
        return result;
    }
    case WM_ENABLE:
        update(hwnd);
        return 0;
    case WM_SETFONT: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (lParam)
            update(hwnd);
        return result;
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace platform::controls
