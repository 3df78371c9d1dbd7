// What every standard control needs: its style and stored text,
// notifications to the parent, and device contexts with the control's font
// selected.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform::controls {

DWORD style_of(HWND hwnd);
// The text the window manager keeps for the window (not through the control's own procedure).
std::string stored_text(HWND hwnd);
// Sends WM_COMMAND(MAKEWPARAM(id, code), hwnd) to the parent.
void notify_parent(HWND hwnd, WORD code);
// WM_GETTEXT into a buffer of max characters: at most max-1 characters and the
// terminator; returns the characters copied.
LRESULT copy_text_out(const std::string& text, WPARAM max, LPARAM buffer);
// The control's font as set by WM_SETFONT, or null for the system font.
HFONT font_of(HWND hwnd);

// A device context of the control's client area with its font selected.
class ControlDC {
public:
    explicit ControlDC(HWND hwnd);
    ~ControlDC();
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;
    HDC get() const { return m_hdc; }

private:
    HWND m_hwnd;
    HDC m_hdc;
    HGDIOBJ m_old_font = nullptr;
};

// BeginPaint/EndPaint with the control's font selected.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd);
    ~PaintDC();
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return m_paint.hdc; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_paint;
    HGDIOBJ m_old_font = nullptr;
};

RECT client_rect(HWND hwnd);

// Paints the control now through draw(hdc, client) when it is on show, so a
// change appears even while nobody reads messages; otherwise marks it invalid.
template <class Draw>
void repaint_now(HWND hwnd, Draw&& draw)
{
    if (!IsWindowVisible(hwnd)) {
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    {
        ControlDC dc(hwnd);
        if (dc.get())
            draw(dc.get(), client_rect(hwnd));
    }
    ValidateRect(hwnd, nullptr);
}

}  // namespace platform::controls
