// The demo's dialog, menu and pointer, and the ids its code and tests use.
#pragma once

#include "platform/resources.h"

namespace demo {

constexpr int DIALOG_DEMO = 100;
constexpr int MENU_DEMO = 100;
constexpr int ICON_DEMO = 1;

constexpr int ID_ADD = 1;    // IDOK: Enter in the edit field adds its text
constexpr int ID_CLOSE = 2;  // IDCANCEL: Esc closes
constexpr int ID_NAME = 110;
constexpr int ID_LIST = 111;
constexpr int ID_UPPERCASE = 112;
constexpr int ID_MESSAGE = 113;
constexpr int ID_LAST_KEY = 114;
constexpr int ID_COUNT = 115;

constexpr int MENU_HELLO = 201;
constexpr int MENU_EXIT = 202;
constexpr int MENU_ABOUT = 203;
constexpr int MENU_NOTHING = 204;  // always greyed

// The picture drawn onto the dialog, in client pixels.
constexpr int PICTURE_LEFT = 292;
constexpr int PICTURE_TOP = 12;
constexpr int PICTURE_SIZE = 88;

const platform::ResourceBundle& demo_resources();

}  // namespace demo
