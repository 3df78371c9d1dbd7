// Menu bars: the window's own copy of a menu resource, its layout on the
// bar and in drop-down lists, and the modal loop that runs an open menu.
#pragma once

#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/types.h"
#include "platform/win/handle_table.h"

namespace platform::win {

struct Window;

struct MenuItem {
    std::string text;  // empty for a separator
    int id = 0;
    bool grayed = false;
    bool separator = false;
};
struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};
struct Menu {
    std::vector<MenuPopup> popups;
};
using MenuTable = HandleTable<Menu, 0x20010>;

HMENU create_menu(const MenuTemplate& menuTemplate);
Menu* find_menu(HMENU menu);
void destroy_menu(HMENU menu);

// Bar titles in window coordinates.
std::vector<RECT> menu_title_rects(const Window& topLevel);
void draw_menu_bar(Window& topLevel);

// A drop-down list laid out on the screen below its title.
struct PopupLayout {
    RECT screen_rect{};
    std::vector<RECT> item_rects;  // screen coordinates
};
PopupLayout popup_layout(const Window& topLevel, int popupIndex);
// A drop-down list with its top left at a screen point, kept on the screen.
PopupLayout layout_popup(const MenuPopup& popup, POINT at);

// Runs an open menu until an item is chosen or the menu is left; a chosen
// item sends WM_COMMAND(id, 0) with lParam 0 to the window afterwards.
// title: the title selected at start; how: whether its list opens at once,
// and with its first item highlighted (from the keyboard, so Enter chooses it).
enum class MenuStart { TitleOnly, Open, OpenAtFirstItem };
void track_menu(HWND topLevel, int title, MenuStart how);
bool menu_is_tracking();
// Runs the window's system menu (Restore, Minimize, Maximize, Close), opened
// below its caption's icon; a chosen item sends WM_SYSCOMMAND(SC_..., 0).
// From the keyboard, the first item that can be chosen starts selected.
void track_system_menu(HWND topLevel, bool byKeyboard);
// Where the open menu of a menu bar stands (the system menu is left out):
// the title selected, whether its list is open, and the item highlighted.
struct MenuPosition {
    HWND window = nullptr;  // null while no menu bar's menu is open
    int title = -1;
    bool open = false;
    int item = -1;
};
MenuPosition open_menu_position();
// The title of a '&' mnemonic letter (case-insensitive), -1 when none.
int menu_title_for_mnemonic(const Menu& menu, int ch);

}  // namespace platform::win
