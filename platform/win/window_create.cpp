// Creating and destroying windows.
#include <algorithm>

#include "platform/access/layer_events.h"
#include "platform/backend/backend.h"
#include "platform/gdi.h"
#include "platform/gdi/rect.h"
#include "platform/look/pixel_look.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/window.h"
#include "platform/win/desktop.h"
#include "platform/win/menu_object.h"
#include "platform/win/pointers.h"
#include "platform/win/queue_internal.h"
#include "platform/win/screen.h"
#include "platform/win/window_manager.h"

namespace platform::win {

// Builds windows and takes them apart, keeping the window table, parent and owner links, z-order
// and focus records in step. CreateWindowExA packs its arguments for create_window, which links
// the window in before sending WM_CREATE, and shows a top-level window afterwards. DestroyWindow
// takes owned windows first, sends WM_DESTROY, destroys the children and leaves the unlinking to
// forget_window. Messages run program code that may destroy windows, so handles are looked up
// again after them and old pointers are not relied on.
HWND create_window(const CreateParams& p)
{
    ensure_started();
    WindowClass* cls = find_class(p.class_name ? p.class_name : "");
    if (!cls) return nullptr;
    Window* parent = nullptr;
    if (p.style & WS_CHILD) {
        parent = find(p.parent_or_owner);
        if (!parent) return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->window_class = cls;
    w->proc = cls->proc;
    // The window stays hidden during WM_CREATE. A child gets the bit back below; a top-level
    // window is shown by CreateWindowExA.
    w->style = p.style & ~WS_VISIBLE;
    w->ex_style = p.ex_style;
    w->text = p.text ? p.text : "";
    w->instance = p.instance;
    w->rect = p.rect;
    // An inverted rectangle shrinks to zero size at its left or top edge.
    w->rect.right = std::max(w->rect.right, w->rect.left);
    w->rect.bottom = std::max(w->rect.bottom, w->rect.top);
    w->is_dialog = cls->name == DIALOG_CLASS_NAME;
    if (parent) {
        w->parent = parent->handle;
        w->id = p.id;
    } else {
        // An owner is a top-level window, so a child passed here stands for the window that holds
        // it.
        Window* owner = top_level_of(find(p.parent_or_owner));
        w->owner = owner ? owner->handle : nullptr;
        if (find_menu(p.menu)) w->menu = p.menu;
        w->restored = w->rect;
        // Only top-level windows get a surface of their own, at least 1 by 1 even when the
        // rectangle is empty.
        w->surface = std::make_unique<gdi::Surface>(std::max(1, rect_width(w->rect)), std::max(1, rect_height(w->rect)),
                                                    look::face_pixel());
    }
    Window& added = add_window(std::move(w));
    const HWND h = added.handle;
    if (parent) {
        parent->children.push_back(h);
    } else {
        desktop().z_order.insert(desktop().z_order.begin(), h);
        // The first top-level window without an owner becomes the program window; another can take
        // over once that one is gone.
        if (!added.owner && !find(desktop().program_window)) desktop().program_window = h;
    }
    // The window is already in its parent's list or the z-order, so the handler can find it and
    // create children in it. An answer of -1 undoes the creation.
    if (SendMessageA(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(p.param)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    // The handler may have destroyed the window itself, which would leave the reference added
    // dangling.
    if (!find(h)) return nullptr;
    if (find(h)->is_child() && (p.style & WS_VISIBLE)) {
        find(h)->style |= WS_VISIBLE;
        invalidate(*find(h), nullptr, false);
    }
    // A control added to a window on show (not one of a dialog being built).
    const Window* holder = find(find(h)->parent);
    if (holder && really_visible(*holder)) access::raise_for_window(access::EventKind::ChildrenChanged, holder->handle);
    return h;
}

void update_backend_icon()
{
    const Window* w = find(desktop().program_window);
    if (!w) return;
    // A window whose class names no icon carries the program's, as the desktop
    // shows the program file's icon for it.
    HICON icon = w->window_class ? w->window_class->icon : nullptr;
    if (!icon) icon = program_icon(w->instance);
    backend::current_backend().set_icon(icon_image(icon));
}

namespace {

void forget_window(HWND h)
{
    Window* w = find(h);
    if (!w) return;
    Desktop& d = desktop();
    // Visibility and rectangle are read before the unlinking, because uncover needs them once the
    // window is gone.
    const bool was_visible = really_visible(*w);
    const RECT old = w->rect;
    kill_window_timers(h);
    purge_window_messages(h);
    detach_window_dcs(h);
    if (d.capture == h) d.capture = nullptr;
    if (d.focus == h) d.focus = nullptr;
    if (w->menu) destroy_menu(w->menu);
    if (w->own_font) DeleteObject(w->own_font);
    // Copied because w is not valid after remove_window.
    const HWND parent = w->parent;
    const HWND owner = w->owner;
    if (Window* p = find(parent)) {
        auto& siblings = p->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
        if (p->last_focus == h) p->last_focus = nullptr;
    }
    for (HWND top : d.z_order) {
        // A top-level window can remember a control nested deeper than its direct children, so the
        // whole z-order is searched.
        if (Window* t = find(top); t && t->last_focus == h) t->last_focus = nullptr;
    }
    const bool top_level = !parent;
    if (top_level) {
        d.z_order.erase(std::remove(d.z_order.begin(), d.z_order.end(), h), d.z_order.end());
        mark_screen_dirty(old);
        access::raise_for_window(access::EventKind::WindowDestroyed, h);
    }
    remove_window(h);
    if (!top_level) {
        const Window* p = find(parent);
        // When the parent is being destroyed too, neither the event nor the repaint of the
        // uncovered area is needed for each child.
        if (p && !p->destroying) access::raise_for_window(access::EventKind::ChildrenChanged, parent);
        if (was_visible && find(parent) && !find(parent)->destroying) uncover(parent, old);
        return;
    }
    if (d.program_window == h) d.program_window = nullptr;
    // Comes after the removal, so the window is already out of the table and the z-order when
    // activation is settled.
    deactivate(h, owner);
}

}  // namespace

}  // namespace platform::win

namespace platform {

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU hMenu, HINSTANCE instance, void* param)
{
    win::CreateParams p;
    p.ex_style = exStyle;
    p.class_name = className;
    p.text = text;
    p.style = style;
    // A negative width or height counts as 0: x 50 with width -20 gives left and right 50.
    p.rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    p.parent_or_owner = parent;
    // The menu argument doubles as the control id. Both readings are passed on, and create_window
    // uses the id for a child and the menu for a top-level window.
    p.id = static_cast<int>(reinterpret_cast<std::intptr_t>(hMenu));
    p.menu = hMenu;
    p.instance = instance;
    p.param = param;
    const HWND h = win::create_window(p);
    if (h && (style & WS_VISIBLE) && !(style & WS_CHILD)) {
        ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
    if (h && !(style & WS_CHILD)) win::update_backend_icon();
    return h;
}

BOOL DestroyWindow(HWND hwnd)
{
    win::Window* w = win::find(hwnd);
    if (!w) return FALSE;
    // A WM_DESTROY handler that calls DestroyWindow on the same window ends here, which stops
    // endless recursion.
    if (w->destroying) return TRUE;
    w->destroying = true;
    // Owned windows go first, then the window itself hears of it, then its children.
    for (HWND top : std::vector<HWND>(win::desktop().z_order)) {
        // The loop walks a copy because nested calls erase from the z-order; a handle in the copy
        // may be gone by its turn.
        const win::Window* t = win::find(top);
        if (t && t->owner == hwnd) DestroyWindow(top);
    }
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    if (win::Window* again = win::find(hwnd)) {
        // Copied for the same reason: forget_window removes each child from this list.
        for (HWND child : std::vector<HWND>(again->children)) DestroyWindow(child);
    }
    win::forget_window(hwnd);
    // The program window may have just gone, or its class icon may need to be shown again; with no
    // program window the call does nothing.
    win::update_backend_icon();
    return TRUE;
}

}  // namespace platform
