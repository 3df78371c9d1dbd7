// The pieces of the program's resource bundle, each kept in a file of its own.
#pragma once

#include <vector>

#include "platform/resources.h"

std::vector<platform::DialogTemplate> zarkane_dialogs();
std::vector<platform::MenuTemplate> zarkane_menus();
std::vector<platform::CursorTemplate> zarkane_cursors();
std::vector<platform::IconTemplate> zarkane_icons();
std::vector<platform::DialogNameTemplate> zarkane_dialog_names();
