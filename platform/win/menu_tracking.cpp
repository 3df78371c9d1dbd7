// The modal loop of an open menu (a menu bar's, or a window's system menu):
// keyboard and mouse move between titles and items; other messages are
// dispatched as usual so windows keep painting.
#include <cctype>
#include <memory>
#include <optional>

#include "platform/access/layer_events.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"
#include "platform/look/menu_look.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/nonclient.h"
#include "platform/win/screen.h"
#include "platform/win/window_object.h"

namespace platform::win {

// The open menu, kept by the loop that runs it for as long as it runs.
struct MenuTracking {
    // This is a handle and not a pointer because messages dispatched while the menu is open may
    // destroy the window. Users of it look it up again with find() and cope with null.
    HWND window = nullptr;
    // Index into the menu's popups. It stays -1 for the system menu, which is how
    // selected_menu_title() comes to answer -1 for it.
    int title = -1;
    bool open = false;
    // Index into the open list's items, or -1 when nothing is highlighted. run() uses it as an
    // index on Outcome::Choose, so a handler must set a valid item before returning that.
    int item = -1;
    // The overlay is given a raw pointer to this surface, so the overlay must be pointed elsewhere
    // before the surface is freed.
    std::unique_ptr<gdi::Surface> popup;
    std::optional<MenuPopup> system;  // the system menu, which has no bar
    POINT system_at{};
    access::Node announced;  // the title or item last told to the accessible model's listener as focused
};

namespace {

// Returns a reference to the pointer so that TrackingScope can set and clear it. It points at a
// local of track_menu() or track_system_menu(), and null means no menu loop is running.
MenuTracking*& open_menu() { return layer_state().open_menu; }

// Looks the list up afresh on each call, since a dispatched message may have changed or destroyed
// the window's menu. The result points into the menu itself or into t.system, so don't keep it
// across a dispatch. Null means the window, the menu or the title is gone.
const MenuPopup* current_popup(const MenuTracking& t)
{
    if (t.system) return &*t.system;
    const Window* w = find(t.window);
    const Menu* menu = w ? find_menu(w->menu) : nullptr;
    if (!menu || t.title < 0 || t.title >= static_cast<int>(menu->popups.size())) return nullptr;
    return &menu->popups[t.title];
}

PopupLayout layout_of(const MenuTracking& t, const Window& w)
{
    return t.system ? layout_popup(*t.system, t.system_at) : popup_layout(w, t.title);
}

// A screen reader follows the highlight through the menu bar's menus as it
// follows the focus.
void announce(MenuTracking& t)
{
    // The system menu is left out: its title is -1 and it has no place in the menu bar that a node
    // could name.
    if (t.system || !access::listening()) return;
    const access::Node now = t.open && t.item >= 0
                                 ? access::Node{t.window, access::Node::Part::MenuItem, t.title, t.item}
                                 : access::Node{t.window, access::Node::Part::Menu, t.title};
    // redraw() runs after every handled key or mouse message, also when the highlight has not
    // moved. This comparison keeps the listener from hearing the same title or item again.
    if (now == t.announced) return;
    t.announced = now;
    access::raise(access::EventKind::FocusMoved, now);
}

// Brings the screen in line with the state in t: tells the listener, redraws the bar, then either
// removes the drop-down or builds a new surface for it. The key and mouse handlers only change t
// and leave the drawing to this.
void redraw(MenuTracking& t)
{
    Window* w = find(t.window);
    if (!w) return;
    announce(t);
    draw_menu_bar(*w);
    const MenuPopup* popup = current_popup(t);
    if (!t.open || !popup) {
        // The overlay lets go of the surface first, and only then is the surface freed.
        set_overlay(nullptr, {}, nullptr);
        t.popup.reset();
        return;
    }
    const PopupLayout layout = layout_of(t, *w);
    const RECT r = layout.screen_rect;
    auto surface = std::make_unique<gdi::Surface>(rect_width(r), rect_height(r));
    std::vector<look::PopupLine> lines;
    for (std::size_t i = 0; i < popup->items.size(); ++i) {
        const MenuItem& item = popup->items[i];
        // The layout is in screen coordinates, but the surface starts at the list's own top left.
        // With the list at (104, 72), an item whose left top is (106, 75) is drawn at (2, 3).
        lines.push_back({item.text, item.separator, item.grayed, static_cast<int>(i) == t.item,
                         rect_offset(layout.item_rects[i], -r.left, -r.top)});
    }
    look::draw_popup(*surface, lines);
    // The overlay is switched to the new surface before the assignment below frees the old one.
    // The other way round it would point at freed pixels for a moment.
    set_overlay(surface.get(), {r.left, r.top}, t.window);
    t.popup = std::move(surface);
}

// Finds the next item in a direction, wrapping at the ends and passing over separators. Grayed
// items are not passed over: they can be highlighted but not chosen. Returns -1 for an empty list
// or one of separators only.
int step_item(const MenuPopup& popup, int from, int direction)
{
    const int n = static_cast<int>(popup.items.size());
    if (n == 0) return -1;
    // With nothing highlighted, the start lies just outside the list, so that the first step lands
    // on the first item going down or the last going up.
    int i = from >= 0 ? from : (direction > 0 ? -1 : n);
    for (int tries = 0; tries < n; ++tries) {
        // Adding n keeps the left side of % from going negative. With 5 items and a separator at
        // 3, down from 2 tries 3 and settles on 4; down from 4 gives (4 + 1 + 5) % 5 = 0.
        i = (i + direction + n) % n;
        if (!popup.items[i].separator) return i;
    }
    return -1;
}

// Compares the letter after the first '&' of each text, ignoring case; the first item that matches
// wins. For "Mi&nimize" the letter is 'n', which matches the key code 'N'. Grayed items are found
// too, so callers test for them.
int item_for_mnemonic(const MenuPopup& popup, int ch)
{
    const int wanted = std::toupper(ch & 0xFF);
    for (std::size_t i = 0; i < popup.items.size(); ++i) {
        const std::string& text = popup.items[i].text;
        const auto amp = text.find('&');
        if (amp != std::string::npos && amp + 1 < text.size() &&
            std::toupper(static_cast<unsigned char>(text[amp + 1])) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// What the loop does after a message: redraw and go on, end with nothing chosen, or end with the
// item at t.item.
enum class Outcome { Continue, Leave, Choose };

void open_title(MenuTracking& t, int title, bool selectFirst)
{
    t.title = title;
    t.open = true;
    // The old highlight is an index into the previous list, so it is dropped before the new list
    // is used.
    t.item = -1;
    if (selectFirst) {
        // The title must be set by now, because current_popup() picks the list by it.
        if (const MenuPopup* p = current_popup(t)) t.item = step_item(*p, -1, 1);
    }
}

// The system menu has one list and no bar.
Outcome on_system_key(MenuTracking& t, int vk)
{
    const MenuPopup& popup = *t.system;
    switch (vk) {
    case VK_MENU:
    case VK_F10:
    case VK_ESCAPE:
        // There is no bar to fall back to, so Escape ends the menu at once, unlike the first
        // Escape in an open list of a menu bar.
        return Outcome::Leave;
    case VK_DOWN:
    case VK_UP:
        t.item = step_item(popup, t.item, vk == VK_DOWN ? 1 : -1);
        return Outcome::Continue;
    case VK_RETURN:
        if (t.item < 0) return Outcome::Continue;
        // Enter on a grayed item closes the menu without choosing anything, while the mnemonic of
        // a grayed item is ignored and the menu stays open.
        return popup.items[t.item].grayed ? Outcome::Leave : Outcome::Choose;
    default:
        break;
    }
    const int item = item_for_mnemonic(popup, vk);
    if (item < 0 || popup.items[item].grayed) return Outcome::Continue;
    t.item = item;
    return Outcome::Choose;
}

// Moves the state on for one key press. Left and Right walk the titles, Up and Down walk the
// items, and letters go to titles while the list is closed and to items once it is open.
Outcome on_key(MenuTracking& t, int vk)
{
    if (t.system) return on_system_key(t, vk);
    const Window* w = find(t.window);
    const Menu* menu = w ? find_menu(w->menu) : nullptr;
    if (!menu || menu->popups.empty()) return Outcome::Leave;
    const int titles = static_cast<int>(menu->popups.size());
    const MenuPopup* popup = current_popup(t);
    switch (vk) {
    case VK_MENU:
    case VK_F10:
        return Outcome::Leave;
    case VK_ESCAPE:
        // Escape works in two steps: the first closes the list and keeps the title selected, the
        // second leaves the menu.
        if (!t.open) return Outcome::Leave;
        t.open = false;
        t.item = -1;
        return Outcome::Continue;
    case VK_LEFT:
    case VK_RIGHT: {
        // Wraps at both ends: with 3 titles, Left from 0 gives (0 - 1 + 3) % 3 = 2 and Right from
        // 2 gives (2 + 1 + 3) % 3 = 0.
        const int next = (t.title + (vk == VK_LEFT ? -1 : 1) + titles) % titles;
        if (t.open) {
            open_title(t, next, true);
        } else {
            t.title = next;
        }
        return Outcome::Continue;
    }
    case VK_DOWN:
    case VK_UP:
        if (!t.open) {
            // On a closed list both Down and Up open it at its first item that is not a separator.
            open_title(t, t.title, true);
        } else if (popup) {
            t.item = step_item(*popup, t.item, vk == VK_DOWN ? 1 : -1);
        }
        return Outcome::Continue;
    case VK_RETURN:
        if (!t.open) {
            open_title(t, t.title, true);
            return Outcome::Continue;
        }
        if (!popup || t.item < 0) return Outcome::Continue;
        return popup->items[t.item].grayed ? Outcome::Leave : Outcome::Choose;
    default:
        break;
    }
    // Virtual key codes of letters and digits equal their upper-case ASCII codes, so vk can be
    // compared with mnemonics directly. Other keys are dropped here.
    const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    if (!letter) return Outcome::Continue;
    if (!t.open) {
        const int title = menu_title_for_mnemonic(*menu, vk);
        if (title >= 0) open_title(t, title, true);
        return Outcome::Continue;
    }
    if (!popup) return Outcome::Continue;
    const int item = item_for_mnemonic(*popup, vk);
    if (item < 0 || popup->items[item].grayed) return Outcome::Continue;
    t.item = item;
    return Outcome::Choose;
}

// Finds the title and the item under the pointer, then acts on press, release or movement. The
// left and right buttons count the same. An item is chosen on release, so one can press on a
// title, drag to an item and let go.
Outcome on_mouse(MenuTracking& t, UINT message, POINT screenPoint)
{
    const Window* w = find(t.window);
    if (!w) return Outcome::Leave;
    const std::vector<RECT> titles = t.system ? std::vector<RECT>{} : menu_title_rects(*w);
    int title = -1;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Title rectangles are relative to the window and the pointer is in screen coordinates, so
        // each is moved by the window's position first.
        if (rect_contains(rect_offset(titles[i], w->rect.left, w->rect.top), screenPoint)) title = static_cast<int>(i);
    }
    int item = -1;
    bool in_popup = false;
    const MenuPopup* popup = current_popup(t);
    if (t.open && popup) {
        const PopupLayout layout = layout_of(t, *w);
        in_popup = rect_contains(layout.screen_rect, screenPoint);
        for (std::size_t i = 0; i < layout.item_rects.size(); ++i) {
            // Over a separator item stays -1 while in_popup is true, so pointing at one clears the
            // highlight and pressing on one does not leave the menu.
            if (rect_contains(layout.item_rects[i], screenPoint) && !popup->items[i].separator) item = static_cast<int>(i);
        }
    }
    const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
    const bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP;
    if (down) {
        if (title >= 0) {
            if (t.open && title == t.title) {
                // Pressing the title of the open list closes the list, but the loop goes on with
                // that title still selected.
                t.open = false;
                t.item = -1;
            } else {
                open_title(t, title, false);
            }
            return Outcome::Continue;
        }
        if (in_popup) {
            t.item = item;
            return Outcome::Continue;
        }
        // A press outside the titles and the list ends the menu. The loop has taken the message by
        // then, so the window underneath does not receive it.
        return Outcome::Leave;
    }
    if (up) {
        if (in_popup && item >= 0 && !popup->items[item].grayed) {
            t.item = item;
            return Outcome::Choose;
        }
        // A release elsewhere changes nothing. This keeps the list open after the click on a title
        // that opened it.
        return Outcome::Continue;
    }
    // Only an open list follows the pointer from title to title; with the list closed, movement
    // over the bar has no effect.
    if (title >= 0 && t.open && title != t.title) {
        open_title(t, title, false);
    } else if (in_popup) {
        t.item = item;
    }
    return Outcome::Continue;
}

// Mouse messages arrive in client coordinates of their window, or in screen
// coordinates for the non-client ones.
bool mouse_point(const MSG& m, UINT& message, POINT& screenPoint)
{
    constexpr UINT NC_BASE = 0x00A0;
    // The casts to short keep the sign: a low word of 0xFFF6 is -10, as happens when the captured
    // pointer is left of the window or on a screen further left.
    const int x = static_cast<short>(LOWORD(m.lParam));
    const int y = static_cast<short>(HIWORD(m.lParam));
    if (m.message >= NC_BASE && m.message <= NC_BASE + 5) {
        // The non-client mouse messages stand in the same order as the client ones, so a shift
        // maps them: 0x00A1, the left button pressed, becomes 0x0201, WM_LBUTTONDOWN.
        message = m.message - NC_BASE + WM_MOUSEMOVE;
        screenPoint = {x, y};
        return true;
    }
    if (m.message < WM_MOUSEMOVE || m.message > WM_RBUTTONUP) return false;
    message = m.message;
    screenPoint = {x, y};
    ClientToScreen(m.hwnd, &screenPoint);
    return true;
}

}  // namespace

int selected_menu_title(HWND window)
{
    return open_menu() && open_menu()->window == window ? open_menu()->title : -1;
}

// Does nothing while no menu is open. Otherwise it runs the full redraw(), bar included.
void redraw_open_popup()
{
    if (open_menu()) redraw(*open_menu());
}

bool menu_is_tracking() { return open_menu() != nullptr; }

MenuPosition open_menu_position()
{
    const MenuTracking* t = open_menu();
    if (!t || t->system) return {};
    return {t->window, t->title, t->open, t->item};
}

namespace {

// The open menu's hold on the layer: the tracking pointer, the capture and
// the drop-down drawn above the windows. Let go however the loop ends, so a
// loop left by an exception leaves no menu half open.
class TrackingScope {
public:
    // The window handle is copied, but the announced node is held by reference, so the destructor
    // sees what was announced last and not the empty node from the start.
    explicit TrackingScope(MenuTracking& t) : m_window(t.window), m_announced(t.announced)
    {
        open_menu() = &t;
        SetCapture(m_window);
    }
    ~TrackingScope()
    {
        // Cleared before the bar is redrawn below, so that selected_menu_title() already answers
        // -1 by then.
        open_menu() = nullptr;
        // The surface belongs to the caller's MenuTracking, which outlives this scope, so the
        // overlay is cleared while the surface still exists.
        set_overlay(nullptr, {}, nullptr);
        // A dispatched message may have given the capture to another window; that one keeps it.
        if (GetCapture() == m_window) ReleaseCapture();
        if (Window* again = find(m_window)) draw_menu_bar(*again);
        // A screen reader that followed the menu hears the focus come back.
        if (m_announced.window && find(desktop().focus))
            access::raise(access::EventKind::FocusMoved, access::Node{desktop().focus});
    }
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

private:
    HWND m_window;
    const access::Node& m_announced;
};

// Runs the open menu until it is left; the id of the chosen item, or 0.
int run(MenuTracking& t)
{
    const HWND topLevel = t.window;
    const TrackingScope scope(t);
    redraw(t);
    int chosen = 0;
    for (;;) {
        MSG m;
        if (!GetMessageA(&m, nullptr, 0, 0)) {
            // GetMessageA() has taken WM_QUIT off the queue. Posting it again with the same exit
            // code lets the message loop outside end as well.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        // A message dispatched in an earlier round may have destroyed the window, so this is
        // checked before its menu is touched.
        if (!find(topLevel)) break;
        Outcome outcome = Outcome::Continue;
        UINT mouse = 0;
        POINT p{};
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            outcome = on_key(t, static_cast<int>(m.wParam));
        } else if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP || m.message == WM_CHAR || m.message == WM_SYSCHAR) {
            // Key releases and characters are swallowed, so no window gets the rest of a key press
            // that the menu has used.
            continue;
        } else if (mouse_point(m, mouse, p)) {
            outcome = on_mouse(t, mouse, p);
        } else {
            DispatchMessageA(&m);
            continue;
        }
        if (outcome == Outcome::Choose) {
            // Both ways to leave and an item whose id is 0 yield 0, for which the callers send
            // nothing.
            if (const MenuPopup* popup = current_popup(t)) chosen = popup->items[t.item].id;
            break;
        }
        if (outcome == Outcome::Leave) break;
        redraw(t);
    }
    return chosen;
}

MenuItem system_item(const char* text, WPARAM command, bool grayed)
{
    MenuItem item;
    item.text = text;
    item.id = static_cast<int>(command);
    item.grayed = grayed;
    return item;
}

}  // namespace

void track_menu(HWND topLevel, int title, MenuStart how)
{
    Window* w = find(topLevel);
    // Only one menu can be open at a time, so a call made while another loop runs returns without
    // effect.
    if (!w || open_menu() || !find_menu(w->menu) || find_menu(w->menu)->popups.empty()) return;
    MenuTracking t;
    t.window = topLevel;
    if (how == MenuStart::TitleOnly) {
        t.title = title;
    } else {
        open_title(t, title, how == MenuStart::OpenAtFirstItem);
    }
    // run() has let go of the capture and the tracking pointer when it returns. The command's
    // handler can therefore open another menu, which the check above would otherwise refuse.
    const int chosen = run(t);
    if (chosen) SendMessageA(topLevel, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

void track_system_menu(HWND topLevel, bool byKeyboard)
{
    Window* w = find(topLevel);
    if (!w || w->is_child() || open_menu() || !(w->style & WS_SYSMENU)) return;
    const ShowState state = w->show_state;
    MenuPopup menu;
    menu.items = {
        system_item("&Restore", SC_RESTORE, state == ShowState::Normal),
        system_item("Mi&nimize", SC_MINIMIZE, !(w->style & WS_MINIMIZEBOX) || state == ShowState::Minimised),
        system_item("Ma&ximize", SC_MAXIMIZE, !(w->style & WS_MAXIMIZEBOX) || state == ShowState::Maximised),
        MenuItem{"", 0, false, true},
        system_item("&Close\tAlt+F4", SC_CLOSE, false),
    };
    MenuTracking t;
    t.window = topLevel;
    t.open = true;
    t.system = std::move(menu);
    if (byKeyboard) {
        const auto& items = t.system->items;
        // Skips grayed items, unlike step_item(). In a window of normal size Restore is grayed, so
        // Minimize is selected if the window has that box. Close is never grayed, so the search
        // always finds something.
        for (std::size_t i = 0; i < items.size() && t.item < 0; ++i) {
            if (!items[i].separator && !items[i].grayed) t.item = static_cast<int>(i);
        }
    }
    // At the top left of the menu bar and client area, just below the caption.
    const FrameMetrics m = frame_metrics(*w);
    // A window at (100, 50) with a border of 4 and a caption of 18 gets its list at (104, 72).
    t.system_at = {w->rect.left + m.border, w->rect.top + m.border + m.caption};
    const int chosen = run(t);
    if (chosen) SendMessageA(topLevel, WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
}

}  // namespace platform::win
