// Shared plumbing of the standard controls.
#include "platform/controls/control_support.h"

#include <algorithm>
#include <cstring>

namespace platform::controls {

// Gives the control procedures their common access to text, font, parent and device contexts. Text
// and font are read through DefWindowProcA directly, so a control can ask for them inside its own
// procedure without sending itself a message. ControlDC and PaintDC select the control's font when
// made and undo that when destroyed.
DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

std::string stored_text(HWND hwnd)
{
    const auto length = DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return {};
    // WM_GETTEXT counts the terminator in its size: "OK" has length 2, needs a buffer of 3 and is
    // cut back to 2 below.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const auto copied = DefWindowProcA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

void notify_parent(HWND hwnd, WORD code)
{
    const int id = GetDlgCtrlID(hwnd);
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT copy_text_out(const std::string& text, WPARAM max, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || max == 0)
        return 0;
    // max includes the terminator, so "hello" with max 4 gives "hel" and returns 3.
    const std::size_t count = std::min<std::size_t>(text.size(), max - 1);
    std::memcpy(out, text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

HFONT font_of(HWND hwnd) { return reinterpret_cast<HFONT>(DefWindowProcA(hwnd, WM_GETFONT, 0, 0)); }

RECT client_rect(HWND hwnd)
{
    RECT rect;
    GetClientRect(hwnd, &rect);
    return rect;
}

ControlDC::ControlDC(HWND hwnd) : m_hwnd(hwnd), m_hdc(GetDC(hwnd))
{
    if (HFONT font = font_of(hwnd); font && m_hdc)
        m_old_font = SelectObject(m_hdc, font);
}

ControlDC::~ControlDC()
{
    if (!m_hdc)
        return;
    // The old font goes back before the release, so the control's font isn't left selected in the
    // context.
    if (m_old_font)
        SelectObject(m_hdc, m_old_font);
    ReleaseDC(m_hwnd, m_hdc);
}

PaintDC::PaintDC(HWND hwnd) : m_hwnd(hwnd)
{
    BeginPaint(hwnd, &m_paint);
    if (HFONT font = font_of(hwnd); font && m_paint.hdc)
        m_old_font = SelectObject(m_paint.hdc, font);
}

PaintDC::~PaintDC()
{
    if (m_old_font && m_paint.hdc)
        SelectObject(m_paint.hdc, m_old_font);
    // Runs even when there was no device context, as each BeginPaint needs its EndPaint.
    EndPaint(m_hwnd, &m_paint);
}

}  // namespace platform::controls
