// The program's resource bundle, built once from its dialog, menu, pointer,
// icon and dialog name tables.
#include "resources/resources.h"

#include "resources/resource_tables.h"

const platform::ResourceBundle& zarkane_resources()
{
    static const platform::ResourceBundle bundle{zarkane_dialogs(), zarkane_menus(), zarkane_cursors(),
                                                 zarkane_icons(), zarkane_dialog_names()};
    return bundle;
}
