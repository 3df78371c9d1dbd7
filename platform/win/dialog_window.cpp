// Dialogs: the dialog class with its default processing, and dialogs built
// from templates (frame, caption and menu bar around the template's client
// size; controls in template order with the dialog font).
#include <cctype>
#include <string>

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/queue.h"
#include "platform/resources.h"
#include "platform/portable/dialog_units.h"
#include "platform/portable/template_lookup.h"
#include "platform/window.h"
#include "platform/win/menu_object.h"
#include "platform/win/window_manager.h"

namespace platform::win {

// Registers the dialog class and builds dialogs from resource templates. CreateDialogParamA
// converts dialog units to pixels, creates the frame unshown, adds the controls, sends
// WM_INITDIALOG and only then shows the window. Messages arrive at dialog_window_proc, which
// offers them to the program's dialog procedure first and uses its own defaults when that returns
// zero. Handles are looked up again after calls into the program, since those may destroy the
// dialog.
const char* const DIALOG_CLASS_NAME = "#32770";

namespace {

// The program's procedure is stored only after create_window returns, so messages sent while the
// frame is being created do not reach it.
LRESULT dialog_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = find(hwnd);
    const DLGPROC proc = w ? w->dialog_proc : nullptr;
    if (proc) {
        const BOOL handled = proc(hwnd, message, wParam, lParam);
        if (handled) return handled;
        if (!find(hwnd)) return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        // TRUE asks CreateDialogParamA to set the focus. A program procedure that got this far
        // answered FALSE, which means it has placed the focus itself, so that answer is passed on.
        return proc ? FALSE : TRUE;
    case WM_PAINT:
        default_paint(hwnd);
        return 0;
    case WM_CLOSE:
        // Keeps WM_CLOSE away from DefWindowProcA, which would destroy the window; closing is left
        // to the dialog procedure.
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HMENU menu_for(const ResourceBundle& bundle, int menuId)
{
    const MenuTemplate* menu = menuId ? portable::find_template(bundle.menus, menuId) : nullptr;
    return menu ? create_menu(*menu) : nullptr;
}

}  // namespace

void register_dialog_class()
{
    WNDCLASSA c;
    c.lpszClassName = DIALOG_CLASS_NAME;
    c.lpfnWndProc = &dialog_window_proc;
    RegisterClassA(&c);
}

}  // namespace platform::win

namespace platform {

HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND owner, DLGPROC dialogProc, LPARAM param)
{
    using namespace win;
    using portable::dlu_to_px_x;
    using portable::dlu_to_px_y;
    const ResourceBundle* bundle = instance_resources(instance);
    const DialogTemplate* t = bundle ? portable::find_template(bundle->dialogs, templateId) : nullptr;
    if (!t) return nullptr;
    const bool has_font = (t->style & DS_SETFONT) && t->fontName;
    const portable::BaseUnits units = portable::template_base_units(*t);
    const HMENU menu = menu_for(*bundle, t->menuId);
    // WS_VISIBLE is held back so that the dialog does not appear half built; the template's own
    // style is tested again at the end.
    const DWORD style = t->style & ~(WS_CHILD | WS_VISIBLE);
    const SIZE size = window_size_for_client(style, menu != nullptr, dlu_to_px_x(t->cx, units), dlu_to_px_y(t->cy, units));
    POINT at{dlu_to_px_x(t->x, units), dlu_to_px_y(t->y, units)};
    // The template's position counts from the owner's client area; without a live owner it is
    // taken as a screen position.
    if (find(owner)) ClientToScreen(owner, &at);

    CreateParams p;
    p.class_name = DIALOG_CLASS_NAME;
    p.text = portable::dialog_window_text(*bundle, *t);
    p.style = style;
    p.rect = {at.x, at.y, at.x + size.cx, at.y + size.cy};
    p.parent_or_owner = owner;
    p.menu = menu;
    p.instance = instance;
    const HWND dialog = create_window(p);
    if (!dialog) {
        // No window took the menu over, so it has to be removed here.
        destroy_menu(menu);
        return nullptr;
    }
    Window* w = find(dialog);
    w->dialog_proc = dialogProc;
    w->template_id = templateId;
    if (has_font) {
        w->own_font = create_point_font(t->fontName, t->pointSize);
        w->font = w->own_font;
    }
    const HFONT font = w->font;
    HWND first_tab_stop = nullptr;
    for (const DialogControlTemplate& c : t->controls) {
        CreateParams cp;
        cp.class_name = c.className;
        cp.text = c.text;
        cp.style = c.style | WS_CHILD | WS_VISIBLE;
        const int x = dlu_to_px_x(c.x, units);
        const int y = dlu_to_px_y(c.y, units);
        cp.rect = {x, y, x + dlu_to_px_x(c.cx, units), y + dlu_to_px_y(c.cy, units)};
        cp.parent_or_owner = dialog;
        cp.id = c.id;
        cp.instance = instance;
        const HWND control = create_window(cp);
        // A control that cannot be created is left out and the rest of the dialog is still built.
        if (!control) continue;
        if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (!first_tab_stop && (c.style & WS_TABSTOP) && !(c.style & WS_DISABLED)) first_tab_stop = control;
    }
    update_backend_icon();
    const LRESULT set_focus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first_tab_stop), param);
    if (!find(dialog)) return nullptr;
    // The WM_INITDIALOG handler may have destroyed the first tab stop, in which case the dialog
    // itself takes the focus.
    if (set_focus) SetFocus(find(first_tab_stop) ? first_tab_stop : dialog);
    if ((t->style & WS_VISIBLE) && find(dialog)) ShowWindow(dialog, SW_SHOW);
    return find(dialog) ? dialog : nullptr;
}

}  // namespace platform
