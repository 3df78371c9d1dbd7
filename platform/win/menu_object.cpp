// Menu objects and their layout on the bar and in drop-down lists.
#include "platform/win/menu_object.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/access/layer_events.h"
#include "platform/gdi/rect.h"
#include "platform/layer_state.h"
#include "platform/look/pixel_look.h"
#include "platform/look/menu_look.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/win/nonclient.h"
#include "platform/win/screen.h"
#include "platform/win/window_object.h"

namespace platform::win {

namespace {

// Builds menus from templates, lays them out, draws the bar and answers the item state calls. The
// handle table owns each menu; a window holds only the handle, and a pointer from find_menu lasts
// until destroy_menu. Geometry is worked out afresh from the texts: menu_title_rects places the
// titles in window coordinates, and popup_layout turns one title into a screen position for
// layout_popup. Drawing and drop-down placement share those title rectangles and so stay in line.
MenuTable& menus() { return layer_state().menus; }

// Searches the popups in order and returns the first match, as a pointer into the menu itself, so
// callers change the real item. Separators are passed over whatever id they carry.
MenuItem* find_item(HMENU menu, UINT id)
{
    Menu* m = find_menu(menu);
    if (!m) return nullptr;
    for (MenuPopup& popup : m->popups) {
        for (MenuItem& item : popup.items) {
            if (!item.separator && item.id == static_cast<int>(id)) return &item;
        }
    }
    return nullptr;
}

}  // namespace

int selected_menu_title(HWND window);  // menu_tracking.cpp

HMENU create_menu(const MenuTemplate& menuTemplate)
{
    auto menu = std::make_unique<Menu>();
    for (const MenuPopupTemplate& p : menuTemplate.popups) {
        MenuPopup popup{p.text ? p.text : "", {}};
        for (const MenuItemTemplate& i : p.items) {
            MenuItem item;
            // A template item without text is a separator; its id is copied all the same.
            item.separator = i.text == nullptr;
            item.text = i.text ? i.text : "";
            item.id = i.id;
            item.grayed = i.grayed;
            popup.items.push_back(item);
        }
        menu->popups.push_back(std::move(popup));
    }
    return reinterpret_cast<HMENU>(menus().add(std::move(menu)));
}

Menu* find_menu(HMENU menu)
{
    return menus().find(menu);
}

void destroy_menu(HMENU menu) { menus().remove(menu); }

std::vector<RECT> menu_title_rects(const Window& topLevel)
{
    std::vector<RECT> out;
    const Menu* menu = find_menu(topLevel.menu);
    const RECT bar = menu_bar_rect(topLevel);
    if (!menu || rect_empty(bar)) return out;
    int x = bar.left;
    for (const MenuPopup& popup : menu->popups) {
        // Each title is its text width plus 12 and starts where the last one ended: from bar.left
        // = 4, texts 20 and 30 wide give 4 to 36 and 36 to 78.
        const int w = look::ui_text_width(popup.text) + 12;
        out.push_back({x, bar.top + 1, x + w, bar.bottom - 1});
        x += w;
    }
    return out;
}

void draw_menu_bar(Window& topLevel)
{
    const Menu* menu = find_menu(topLevel.menu);
    if (!menu || !topLevel.surface) return;
    const std::vector<RECT> rects = menu_title_rects(topLevel);
    const int selected = selected_menu_title(topLevel.handle);
    std::vector<look::MenuBarTitle> titles;
    // Counts the rectangles, not the popups, because the list is empty when the window has no bar
    // to draw on; otherwise index i means the same title in both.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        titles.push_back({menu->popups[i].text, rects[i], static_cast<int>(i) == selected});
    }
    const RECT bar = menu_bar_rect(topLevel);
    look::draw_menu_bar(*topLevel.surface, bar, titles);
    mark_window_dirty(topLevel, bar);
}

PopupLayout popup_layout(const Window& topLevel, int popupIndex)
{
    const Menu* menu = find_menu(topLevel.menu);
    const std::vector<RECT> titles = menu_title_rects(topLevel);
    if (!menu || popupIndex < 0 || popupIndex >= static_cast<int>(titles.size())) return {};
    // Title rectangles count from the window's corner, so the window's position is added. They end
    // one pixel above the bar's bottom, and the extra 1 puts the list right at the bar's lower
    // edge.
    return layout_popup(menu->popups[popupIndex],
                        {topLevel.rect.left + titles[popupIndex].left, topLevel.rect.top + titles[popupIndex].bottom + 1});
}

PopupLayout layout_popup(const MenuPopup& popup, POINT at)
{
    PopupLayout layout;
    int width = 100;
    int height = 2 * look::POPUP_BORDER;
    for (const MenuItem& item : popup.items) {
        // The widest item decides, but the list is not narrower than 100: a text of 80 makes it
        // 122 wide.
        if (!item.separator) width = std::max(width, look::popup_text_width(item.text) + 18 + 24);
        height += item.separator ? look::MENU_SEPARATOR_HEIGHT : look::MENU_ITEM_HEIGHT;
    }
    const SIZE s = screen_size();
    // Pushes the list back onto the screen: 122 wide at x = 600 on a screen of 640 moves to 518.
    // The outer max wins for a list larger than the screen, which then starts at 0.
    at.x = std::max(0, std::min<int>(at.x, s.cx - width));
    at.y = std::max(0, std::min<int>(at.y, s.cy - height));
    layout.screen_rect = {at.x, at.y, at.x + width, at.y + height};
    int y = at.y + look::POPUP_BORDER;
    for (const MenuItem& item : popup.items) {
        const int h = item.separator ? look::MENU_SEPARATOR_HEIGHT : look::MENU_ITEM_HEIGHT;
        // Separators get a rectangle too, so an index into item_rects is also the index of the
        // item.
        layout.item_rects.push_back({at.x + look::POPUP_BORDER, y, at.x + width - look::POPUP_BORDER, y + h});
        y += h;
    }
    return layout;
}

// Compares without regard to case, so 'f' finds "&File". Only the first '&' of a title is looked
// at, the first matching title wins, and -1 means none does.
int menu_title_for_mnemonic(const Menu& menu, int ch)
{
    const int wanted = std::toupper(ch & 0xFF);
    for (std::size_t i = 0; i < menu.popups.size(); ++i) {
        const std::string& t = menu.popups[i].text;
        const auto amp = t.find('&');
        if (amp != std::string::npos && amp + 1 < t.size() && std::toupper(static_cast<unsigned char>(t[amp + 1])) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void redraw_open_popup();  // menu_tracking.cpp

}  // namespace platform::win

namespace platform {

HMENU GetMenu(HWND hwnd)
{
    const win::Window* w = win::find(hwnd);
    return w ? w->menu : nullptr;
}

int EnableMenuItem(HMENU menu, UINT itemId, UINT flags)
{
    win::MenuItem* item = win::find_item(menu, itemId);
    if (!item) return -1;
    // Taken before the item changes, since it is both the return value and the test for a real
    // change below.
    const int previous = item->grayed ? static_cast<int>(MF_GRAYED) : 0;
    // MF_DISABLED and MF_GRAYED end in the same single flag, so a merely disabled item reads back
    // as MF_GRAYED.
    item->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    win::redraw_open_popup();
    // Raised only when the state really changed; setting an item to the state it already has
    // raises no event.
    if (item->grayed != (previous != 0)) access::raise_menu_item_changed(menu, static_cast<int>(itemId));
    return previous;
}

int GetMenuState(HMENU menu, UINT itemId, UINT)
{
    const win::MenuItem* item = win::find_item(menu, itemId);
    if (!item) return -1;
    return item->grayed ? static_cast<int>(MF_GRAYED) : 0;
}

}  // namespace platform
