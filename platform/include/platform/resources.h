// The program's resources as data: dialog templates, menus, pointers and
// icons. An instance handle names one bundle of them.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform {

struct DialogControlTemplate {
    const char* className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX"
    const char* text;
    int id;
    int x, y, cx, cy;  // dialog units
    DWORD style;       // WS_CHILD | WS_VISIBLE are added by the dialog builder
};

struct DialogTemplate {
    int id;
    int x, y, cx, cy;  // dialog units; the size is the client area
    DWORD style;
    const char* caption;  // "" for a dialog without a caption bar
    const char* fontName;  // with DS_SETFONT
    int pointSize;
    int menuId;  // 0 for none
    std::vector<DialogControlTemplate> controls;
};

// What a dialog without a caption bar is called where it is named without
// being drawn: its window text, which a screen reader speaks as its name.
struct DialogNameTemplate {
    int id;  // the dialog's
    const char* name;
};

struct MenuItemTemplate {
    const char* text;  // nullptr for a separator
    int id;
    bool grayed;
};

struct MenuPopupTemplate {
    const char* text;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::vector<MenuPopupTemplate> popups;
};

// A 32 x 32 pointer drawn as rows of characters:
// '.' transparent, '#' black, 'o' white, '~' inverted.
struct CursorTemplate {
    int id;
    int hotX, hotY;
    std::vector<const char*> rows;
};

// A colour picture drawn as rows of characters, each naming a palette entry;
// ' ' is transparent.
struct IconPaletteEntry {
    char key;
    COLORREF colour;
};
struct IconTemplate {
    int id;
    int width, height;
    std::vector<IconPaletteEntry> palette;
    std::vector<const char*> rows;
};

struct ResourceBundle {
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<CursorTemplate> cursors;
    std::vector<IconTemplate> icons;
    std::vector<DialogNameTemplate> dialogNames;
};

// The instance handle that names the bundle; the bundle must outlive its use.
HINSTANCE make_instance(const ResourceBundle& bundle);
const ResourceBundle* instance_resources(HINSTANCE instance);

}  // namespace platform
