// Queries and user actions of the test driver.
#include "platform/testing/ui.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/input.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/window_dc.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/testing/driver.h"
#include "platform/window.h"
#include "platform/win/clock_source.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/nonclient.h"
#include "platform/win/window_views.h"
#include "platform/win/pointers.h"
#include "platform/win/screen.h"
#include "platform/win/window_object.h"

namespace platform::testing {

namespace {

// Integer division rounds, which still leaves the point inside any rectangle at least one pixel
// wide and high at positive coordinates: edges 10 and 21 give 15, edges 10 and 11 give 10.
POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Asks through the window text functions, so a window procedure that answers the text messages
// itself decides what is seen here. A window they do not know gives an empty string.
std::string window_text(HWND h)
{
    const int n = GetWindowTextLengthA(h);
    // One more than the length, for the terminator that GetWindowTextA writes. The final resize
    // drops it again and also copes with a text that came back shorter than announced.
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(h, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return s;
}

}  // namespace

std::vector<HWND> Ui::top_windows() const
{
    std::vector<HWND> out;
    for (HWND h : win::desktop().z_order) {
        // The result is built anew on each call and holds just handles that resolved to a window
        // at that moment. Don't keep it across input that may close windows.
        const win::Window* w = win::find(h);
        if (w && w->visible()) out.push_back(h);
    }
    return out;
}

HWND Ui::active() const { return GetActiveWindow(); }
HWND Ui::focus() const { return GetFocus(); }

HWND Ui::find_caption(const std::string& caption) const
{
    for (HWND h : top_windows()) {
        // No null check is needed because top_windows keeps only handles that find resolves. This
        // compares the stored text, whereas caption() asks the window by message.
        if (win::find(h)->text == caption) return h;
    }
    return nullptr;
}

HWND Ui::find_dialog(int templateId) const
{
    for (HWND h : top_windows()) {
        // Windows not made from a template carry 0, so a search for 0 finds the topmost visible
        // one of those.
        if (win::find(h)->template_id == templateId) return h;
    }
    return nullptr;
}

int Ui::template_id(HWND window) const
{
    const win::Window* w = win::find(window);
    return w ? w->template_id : 0;
}

std::string Ui::caption(HWND window) const { return window_text(window); }

std::string Ui::class_name(HWND window) const
{
    const win::Window* w = win::find(window);
    return w && w->window_class ? w->window_class->name : std::string();
}

RECT Ui::window_rect(HWND window) const
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

RECT Ui::client_rect(HWND window) const
{
    RECT r{};
    // An unknown window gives the zeroed rectangle, not an error.
    if (!GetClientRect(window, &r)) return r;
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // The client rectangle starts at 0, 0, so adding the screen position of its origin is enough:
    // a 200 by 100 client area at 30, 50 becomes 30, 50, 230, 150.
    return rect_offset(r, origin.x, origin.y);
}

bool Ui::enabled(HWND window) const { return IsWindowEnabled(window) != FALSE; }
bool Ui::visible(HWND window) const { return IsWindowVisible(window) != FALSE; }

UINT Ui::show_cmd(HWND window) const
{
    WINDOWPLACEMENT p;
    return GetWindowPlacement(window, &p) ? p.showCmd : 0;
}

HWND Ui::control(HWND dialog, int id) const { return GetDlgItem(dialog, id); }

std::string Ui::text(HWND dialog, int id) const { return window_text(GetDlgItem(dialog, id)); }

std::string Ui::message_text(HWND box) const
{
    const win::Window* window = win::find(box);
    if (window == nullptr) return {};
    for (HWND child : window->children) {
        const win::Window* control = win::find(child);
        // Takes the first match in the order of the children list and does not look into
        // grandchildren. The class name is compared exactly, in lower case.
        if (control != nullptr && control->window_class != nullptr && control->window_class->name == "static")
            return control->text;
    }
    return {};
}

bool Ui::checked(HWND dialog, int id) const { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

std::vector<std::string> Ui::list_items(HWND dialog, int id) const
{
    std::vector<std::string> out;
    const HWND list = GetDlgItem(dialog, id);
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    // A negative count, the answer of a list box in error, makes the loop run zero times and the
    // result empty.
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT len = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        // The length excludes the terminator that LB_GETTEXT writes, hence the extra byte, which
        // the resize below removes. A negative length counts as 0, so the buffer always has room
        // for at least the terminator.
        std::string s(static_cast<std::size_t>(len > 0 ? len : 0) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
        s.resize(static_cast<std::size_t>(len > 0 ? len : 0));
        out.push_back(s);
    }
    return out;
}

int Ui::list_selection(HWND dialog, int id) const
{
    const HWND list = GetDlgItem(dialog, id);
    // A missing control and a list without a selection both read as -1, the value of LB_ERR.
    return list ? static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)) : -1;
}

bool Ui::menu_grayed(HWND window, int commandId) const
{
    return GetMenuState(GetMenu(window), static_cast<UINT>(commandId), MF_BYCOMMAND) == static_cast<int>(MF_GRAYED);
}

int Ui::class_pointer_id(HWND window) const
{
    const win::Window* w = win::find(window);
    return w && w->window_class ? win::pointer_id(w->window_class->cursor) : 0;
}

int Ui::current_pointer_id() const
{
    const HCURSOR shown = win::shown_pointer();
    // With no pointer set, the arrow is reported, so a test can compare with IDC_ARROW in either
    // case.
    return shown ? win::pointer_id(shown) : IDC_ARROW;
}

COLORREF Ui::screen_pixel(int x, int y) const
{
    // Presents first, so that drawing done since the last presentation is in the picture being
    // read.
    win::present_screen();
    const backend::HeadlessBackend* display = backend::headless_backend();
    const std::optional<gdi::Pixel> pixel = display ? display->pixel_at({x, y}) : std::nullopt;
    // The two colour layouts are not interchangeable: a Pixel has red in its high byte, a COLORREF
    // in its low one. Red is 0xFF0000 as a Pixel and 0x0000FF as a COLORREF.
    return pixel ? gdi::colorref_from_pixel(*pixel) : CLR_INVALID;
}

const gdi::Surface* Ui::window_picture(HWND window) const
{
    win::present_screen();
    const backend::HeadlessBackend* display = backend::headless_backend();
    const backend::ShownWindow* shown = display ? display->shown(window) : nullptr;
    // Points at the picture the backend holds, not at a copy. Copy the Surface to compare it with
    // a later state of the window. An empty picture counts as not shown.
    return shown && !shown->picture.pixels.empty() ? &shown->picture : nullptr;
}

backend::FrameHit Ui::frame_hit(int x, int y) const
{
    win::present_screen();
    const backend::HeadlessBackend* display = backend::headless_backend();
    // A point that hits no window, or a run without the headless backend, reads as Inside.
    return display ? display->frame_hit_at({x, y}).value_or(backend::FrameHit::Inside) : backend::FrameHit::Inside;
}

std::int64_t Ui::now_ms() const { return win::clock::now_ms(); }

void Ui::move_mouse(int x, int y) { input::mouse_move(x, y); }

void Ui::mouse_down(int x, int y)
{
    // Moves the pointer first, as a real mouse would, so the window under the point hears of the
    // move before the press. mouse_up sends no move, so a drag needs its own move_mouse calls in
    // between.
    input::mouse_move(x, y);
    input::mouse_button(x, y, input::MouseButton::Left, true);
}

void Ui::mouse_up(int x, int y) { input::mouse_button(x, y, input::MouseButton::Left, false); }

void Ui::click(int x, int y)
{
    mouse_down(x, y);
    mouse_up(x, y);
}

void Ui::click_client(HWND window, int x, int y)
{
    POINT p{x, y};
    if (!ClientToScreen(window, &p)) m_driver.fail("click_client on a window that does not exist");
    click(p.x, p.y);
}

void Ui::click_control(HWND dialog, int id)
{
    const HWND h = GetDlgItem(dialog, id);
    if (!h) m_driver.fail("click_control: no control " + std::to_string(id) + " in that window");
    // The rectangle is in screen pixels already, as click expects, so no conversion from dialog
    // coordinates is needed.
    const POINT p = centre(window_rect(h));
    click(p.x, p.y);
}

void Ui::click_control(int id) { click_control(active(), id); }

void Ui::key_down(int vk, bool keypad) { input::key({vk, keypad, true}); }
void Ui::key_up(int vk, bool keypad) { input::key({vk, keypad, false}); }

// Modifiers go down before the key and come up after it, in reverse order. With Shift | Alt, which
// is 5, the sequence is Shift, Alt, key down, key up, Alt, Shift.
void Ui::key(int vk, unsigned mods)
{
    if (mods & Shift) key_down(VK_SHIFT);
    if (mods & Ctrl) key_down(VK_CONTROL);
    if (mods & Alt) key_down(VK_MENU);
    key_down(vk);
    key_up(vk);
    if (mods & Alt) key_up(VK_MENU);
    if (mods & Ctrl) key_up(VK_CONTROL);
    if (mods & Shift) key_up(VK_SHIFT);
}

void Ui::keypad(int vk)
{
    key_down(vk, true);
    key_up(vk, true);
}

void Ui::set_num_lock(bool on) { input::set_num_lock(on); }

void Ui::type(const std::string& text) { input::text(text.c_str()); }

void Ui::choose_menu(HWND window, int commandId)
{
    const win::Window* w = win::find(window);
    const win::Menu* menu = w ? win::find_menu(w->menu) : nullptr;
    // The loop below uses menu without another check, and so depends on fail not returning.
    if (!menu) m_driver.fail("choose_menu: the window has no menu");
    for (std::size_t p = 0; p < menu->popups.size(); ++p) {
        const auto& items = menu->popups[p].items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Separators are skipped before the id is compared, so one whose id happens to match
            // is never chosen.
            if (items[i].separator || items[i].id != commandId) continue;
            const std::vector<RECT> titles = win::menu_title_rects(*w);
            // Title rectangles are relative to the window's corner, so they are moved by its
            // position to give the screen point that click needs.
            const POINT t = centre(rect_offset(titles[p], w->rect.left, w->rect.top));
            click(t.x, t.y);
            const int popup = static_cast<int>(p);
            const int item = static_cast<int>(i);
            // The step runs after this method has returned, so it captures the handle and the two
            // indexes by value. References to the menu or its items could be stale by then.
            m_driver.then_first(
                [window, popup, item](Ui& ui) {
                    // The window is looked up again because it may have been destroyed between the
                    // two clicks.
                    const win::Window* again = win::find(window);
                    if (!again) return;
                    // The layout is computed inside the step, from the window as it stands then,
                    // since it may have moved since the title was clicked.
                    const win::PopupLayout layout = win::popup_layout(*again, popup);
                    const POINT c = centre(layout.item_rects[static_cast<std::size_t>(item)]);
                    ui.click(c.x, c.y);
                    const win::Menu* m = win::find_menu(again->menu);
                    // Clicking a greyed item does not end the menu, so without these keys later
                    // steps would run with it still open.
                    if (m && m->popups[popup].items[item].grayed) {
                        ui.key(VK_ESCAPE);
                        ui.key(VK_ESCAPE);
                    }
                },
                "the menu item");
            return;
        }
    }
    m_driver.fail("choose_menu: no menu item " + std::to_string(commandId));
}

void Ui::close(HWND window) { input::window_close(window); }

void Ui::set_state(HWND window, backend::ViewState state) { input::window_state(window, state); }

void Ui::move_to(HWND window, int x, int y)
{
    const win::Window* w = win::find(window);
    if (!w) m_driver.fail("move_to: the window does not exist");
    const RECT client = client_rect(window);
    const RECT content = rect_offset(win::content_in_window(*w), w->rect.left, w->rect.top);
    // The backend is told where the content area goes, not the client area, so both are shifted by
    // the same distance. With the client area at 100, 150 and a target of 10, 20, the content
    // moves by -90, -130 and keeps its size.
    input::window_placed(window, rect_offset(content, x - client.left, y - client.top));
}

void Ui::alt_f4() { key(VK_F4, Alt); }

// Only the virtual clock moves; on the real clock, or for zero or a negative time, nothing
// happens.
void Ui::advance(std::int64_t ms) { win::clock::advance(ms); }

}  // namespace platform::testing
