// Menu bars made from our menu tables, and the state of their items.
#include "platform/win32/menus.h"

namespace platform {

using win32::as;

::HMENU win32::make_menu(const MenuTemplate& t)
{
    const ::HMENU bar = ::CreateMenu();
    if (!bar) return nullptr;
    for (const MenuPopupTemplate& p : t.popups) {
        const ::HMENU popup = ::CreatePopupMenu();
        if (!popup) continue;
        for (const MenuItemTemplate& item : p.items) {
            // An item without text is a separator; its id and grayed mark are not used.
            if (!item.text) {
                ::AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            ::AppendMenuA(popup, MF_STRING | (item.grayed ? MF_GRAYED : MF_ENABLED), static_cast<UINT_PTR>(item.id),
                          item.text);
        }
        ::AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), p.text);
    }
    // The attached drop-downs belong to the bar and are destroyed with it.
    return bar;
}

HMENU GetMenu(HWND hwnd) { return as<HMENU>(::GetMenu(as<::HWND>(hwnd))); }

int EnableMenuItem(HMENU menu, UINT itemId, UINT flags)
{
    // Items are found by id alone: a position flag from the caller is masked away.
    const int previous = ::EnableMenuItem(as<::HMENU>(menu), itemId, MF_BYCOMMAND | (flags & (MF_GRAYED | MF_DISABLED)));
    if (previous == -1) return -1;
    // An item that was disabled but not grayed is reported as MF_ENABLED.
    return (previous & MF_GRAYED) ? MF_GRAYED : MF_ENABLED;
}

int GetMenuState(HMENU menu, UINT itemId, UINT)
{
    const UINT state = ::GetMenuState(as<::HMENU>(menu), itemId, MF_BYCOMMAND);
    // The failure value has all bits set, so it must be caught before the MF_GRAYED test, which
    // would take a missing item for a grayed one.
    if (state == static_cast<UINT>(-1)) return -1;
    return (state & MF_GRAYED) ? MF_GRAYED : 0;
}

}  // namespace platform
