// What every standard control needs: its own state kept per window, its
// style and stored text, notifications to the parent, and device contexts
// with the control's font selected.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"

namespace platform::controls {

// Remembers how to empty one registry when the layer is reset.
void on_layer_reset(std::function<void()> clear);
// Empties every registry made so far.
void clear_control_registries();

// The state of each live control of one class, created on first use and
// erased when the control is destroyed.
template <class State>
class ControlRegistry {
public:
    ControlRegistry() { on_layer_reset([this] { m_states.clear(); }); }
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;
    State& at(HWND hwnd) { return m_states[hwnd]; }
    State* find(HWND hwnd)
    {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : &it->second;
    }
    void erase(HWND hwnd) { m_states.erase(hwnd); }
    template <class F>
    void for_each(F&& f)
    {
        for (auto& [hwnd, state] : m_states)
            f(hwnd, state);
    }

private:
    std::unordered_map<HWND, State> m_states;
};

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
