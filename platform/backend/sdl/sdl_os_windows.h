// The OS windows that show the layer's top-level windows one by one: made,
// placed, titled, scaled and drawn from the views, and their OS events
// turned back into the layer's terms.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_display_area.h"
#include "platform/backend/sdl/sdl_pointer.h"

namespace platform::backend::sdl {

class OsWindows {
public:
    // compositorPlaces: a Wayland compositor, which places the windows itself.
    OsWindows(const DisplayArea& area, bool compositorPlaces) : m_area(area), m_compositor_places(compositorPlaces) {}
    OsWindows(const OsWindows&) = delete;
    OsWindows& operator=(const OsWindows&) = delete;

    void present(const std::vector<WindowView>& views, const RECT& changed);
    // The layer's screen point under a point of one of the OS windows; none
    // for a window that is not ours.
    std::optional<POINT> screen_point(Uint32 windowId, int x, int y) const;
    // Feeds what the OS did to a window into the layer.
    void route(const SDL_WindowEvent& event);
    // Tells the layer where the OS keeps windows that the layer placed
    // elsewhere (a maximised window's real size, for one).
    void route_corrections();
    // Shows a window's last picture again where the OS lost it (uncovered,
    // or resized while the program was busy), from the pixels it keeps.
    void show_again(Uint32 windowId);
    void set_icon(const IconImage* icon);
    // True when the window's OS window shows the frame the layer draws.
    bool shows_frame(HWND window) const;

private:
    using WindowPtr = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;
    struct OsWindow {
        HWND window = nullptr;
        HWND owner = nullptr;
        bool drop_down = false;
        WindowPtr sdl{nullptr, SDL_DestroyWindow};
        // The desktop draws no frame: the OS window shows the window framed
        // as the layer draws it, and is moved and sized by that frame.
        bool own_frame = false;
        FrameParts frame_parts;
        int scale = 1;
        RECT content{};  // what it shows, where the layer last had it, in screen pixels
        RECT known{};    // where the OS has it, in screen pixels
        RECT inset{};    // how far inside content the menu bar and client area lie, each side
        ViewState requested = ViewState::Normal;
        bool os_maximised = false;
        bool awaiting_manager = false;  // maximise asked for, the manager's answer not yet seen
        // Wayland: restore asked for at this SDL size; the compositor keeps the
        // window maximised until its answer gives it another size.
        std::optional<SDL_Point> restoring_from;
        // The last picture drawn, at the display's scale: shown again whenever
        // the OS asks, at once, also while the program is busy.
        SurfacePtr retained{nullptr, SDL_FreeSurface};
        bool shown = false;
        bool redraw = true;  // every pixel is due
        bool correction_due = false;
        bool seen = false;
        std::string title;
    };

    OsWindow* find(HWND window, bool dropDown);
    OsWindow* find(Uint32 windowId);
    const OsWindow* find(Uint32 windowId) const;
    OsWindow* make(const WindowView& view);  // null when the OS cannot make it
    // The part of a view an OS window shows, and its top left in the view's pixels.
    struct Shown {
        RECT rect;
        POINT offset;
    };
    static Shown shown_part(const OsWindow& w, const WindowView& view);
    // Tells the layer where the OS has the window's menu bar and client area,
    // the OS window lying at shown.
    static void report_placed(const OsWindow& w, const RECT& shown);
    // What the desktop does with a press on an OS window that shows the layer's frame.
    static SDL_HitTestResult frame_hit_test(SDL_Window* window, const SDL_Point* at, void* osWindow);
    void place(OsWindow& w, const WindowView& view);
    void draw(OsWindow& w, const WindowView& view, const RECT& changed, const WindowView* dropDown);
    // Copies the retained picture (part of it; null: all) to the OS window.
    void show(OsWindow& w, const SDL_Rect* part);
    bool managed() const { return m_managed != 0; }
    bool compositor_holds_size(OsWindow& w) const;
    // Gives the OS window the size the layer has for it, and its picture.
    void take_layer_size(OsWindow& w);
    bool stale_state_event(const OsWindow& w, bool maximised) const;
    // Where an open menu's list is drawn inside its owner's OS window.
    struct ListInside {
        HWND owner = nullptr;
        RECT shown{};   // in the layer's screen pixels
        POINT shift{};  // from where the layer has it
    };
    ListInside list_inside(const WindowView& owner, const WindowView& list) const;

    DisplayArea m_area;
    std::vector<std::unique_ptr<OsWindow>> m_windows;
    SurfacePtr m_icon{nullptr, SDL_FreeSurface};
    // Focus the program itself gave an OS window lately (by showing, raising
    // or focusing it), with SDL's clock: its focus events are answers, not
    // the user's choice, even when they arrive after a newer request.
    struct FocusRequest {
        SDL_Window* window;
        Uint32 ticks;
    };
    void note_focus_request(SDL_Window* window);
    bool focus_requested(SDL_Window* window, Uint32 ticks) const;
    std::vector<FocusRequest> m_focus_requests;
    HWND m_active = nullptr;
    int m_managed = -1;  // is there a window manager? -1 until the first window asks
    // A Wayland compositor places every window itself and tells nobody where:
    // SDL reports no positions, and windows are parented and maximised only
    // once they are shown.
    bool m_compositor_places = false;
    ListInside m_list;  // the open list drawn inside its owner; no owner for none
};

}  // namespace platform::backend::sdl
