// Dialogs from our templates, the dialog manager's keys, controls by id and
// message boxes, forwarded to user32.
#include "platform/portable/template_lookup.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/menus.h"

namespace platform {
namespace {

using win32::as;

// What WM_INITDIALOG brings to the adapter below.
struct DialogStart {
    DLGPROC proc = nullptr;
    LPARAM param = 0;
    const DialogTemplate* dialog = nullptr;
    ::HMENU menu = nullptr;
};

// Our dialog procedures return BOOL in our calling convention; Win32 calls an
// INT_PTR CALLBACK. Every dialog runs this adapter, which keeps the program's
// procedure in the dialog's user value from WM_INITDIALOG on; messages before
// it (the font, the creation) get the dialog manager's defaults.
INT_PTR CALLBACK dialog_adapter(::HWND hwnd, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* start = reinterpret_cast<const DialogStart*>(lParam);
        ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(start->proc));
        win32::place_dialog_in_pixels(hwnd, *start->dialog, start->menu);
        if (!start->proc) return TRUE;
        return start->proc(as<HWND>(hwnd), message, wParam, start->param);
    }
    const auto proc = reinterpret_cast<DLGPROC>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    if (!proc) return FALSE;
    return proc(as<HWND>(hwnd), message, wParam, lParam);
}

::HMENU menu_of(const ResourceBundle& bundle, int id)
{
    const MenuTemplate* menu = id ? portable::find_template(bundle.menus, id) : nullptr;
    return menu ? win32::make_menu(*menu) : nullptr;
}

}  // namespace

HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND owner, DLGPROC dialogProc, LPARAM param)
{
    const ResourceBundle* bundle = instance_resources(instance);
    const DialogTemplate* t = bundle ? portable::find_template(bundle->dialogs, templateId) : nullptr;
    if (!t) return nullptr;
    const std::vector<WORD> bytes = win32::build_dialog_template(*t, portable::dialog_window_text(*bundle, *t));
    DialogStart start{dialogProc, param, t, menu_of(*bundle, t->menuId)};
    const ::HWND dialog =
        ::CreateDialogIndirectParamA(win32::module_instance(), reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()),
                                     as<::HWND>(owner), &dialog_adapter, reinterpret_cast<LPARAM>(&start));
    if (!dialog && start.menu) ::DestroyMenu(start.menu);
    return as<HWND>(dialog);
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg)
{
    if (!msg) return FALSE;
    ::MSG m = win32::to_win(*msg);
    return ::IsDialogMessageA(as<::HWND>(dialog), &m);
}

namespace {
// A template holds each control's id in 16 bits, so the id -1 of a static
// text is kept as 0xFFFF: a control not found by the id as given is looked
// for by those 16 bits.
::HWND dialog_item(::HWND dialog, int id)
{
    const ::HWND control = ::GetDlgItem(dialog, id);
    return control ? control : ::GetDlgItem(dialog, static_cast<WORD>(id));
}
}  // namespace

HWND GetDlgItem(HWND dialog, int id) { return as<HWND>(dialog_item(as<::HWND>(dialog), id)); }

BOOL SetDlgItemTextA(HWND dialog, int id, const char* text)
{
    const ::HWND control = dialog_item(as<::HWND>(dialog), id);
    if (!control || !::SetWindowTextA(control, text)) return FALSE;
    win32::paint_changed_control(control);
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, char* buffer, int maxCount)
{
    return ::GetDlgItemTextA(as<::HWND>(dialog), id, buffer, maxCount);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) { return ::CheckDlgButton(as<::HWND>(dialog), id, check); }
UINT IsDlgButtonChecked(HWND dialog, int id) { return ::IsDlgButtonChecked(as<::HWND>(dialog), id); }

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendDlgItemMessageA(as<::HWND>(dialog), id, message, wParam, lParam);
}

// Without an owner the box is task-modal, so every window of the program
// waits for it, as it does with one.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type)
{
    if (!owner) type |= MB_TASKMODAL;
    return ::MessageBoxA(as<::HWND>(owner), text, caption, type);
}

}  // namespace platform
