// The demo's resources: one dialog with a menu, buttons, an edit field, a
// list box, a check box and statics, plus its window icon.
#include "tools/demo/demo_resources.h"

#include "platform/messages.h"

namespace demo {

using namespace platform;

// Builds the demo's dialog, menu and icon as one constant table and hands it out by reference. The
// table ties its parts together by number: the dialog entry names MENU_DEMO as its menu, and the
// ids given to controls and menu items are the constants the header shares with other code. main
// passes the result to make_instance before it runs the dialog.
const ResourceBundle& demo_resources()
{
    // Built once, on the first call. Controls must fit the 260 by 150 dialog: Close ends at 206 +
    // 46 = 252 and 128 + 14 = 142, leaving 8 units on both sides. Tab follows the order of the
    // WS_TABSTOP entries, so moving a row changes it. The icon needs 16 rows of 16 characters to
    // match its stated size; r and y pick colours, and blanks have no palette entry.
    static const ResourceBundle bundle{
        {
            {DIALOG_DEMO, 20, 20, 260, 150,
             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT | DS_MODALFRAME,
             "Zarkane layer demo", "MS Sans Serif", 8, MENU_DEMO,
             {
                 {"STATIC", "Name:", -1, 8, 10, 30, 10, SS_LEFT},
                 {"EDIT", "", ID_NAME, 40, 8, 100, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                 {"BUTTON", "&Add", ID_ADD, 146, 7, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                 {"LISTBOX", "", ID_LIST, 8, 28, 132, 62, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
                 {"BUTTON", "&Message", ID_MESSAGE, 146, 28, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
                 {"BUTTON", "&Uppercase", ID_UPPERCASE, 8, 96, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                 {"STATIC", "Items: 0", ID_COUNT, 146, 50, 40, 10, SS_LEFT},
                 {"STATIC", "Last key: none", ID_LAST_KEY, 8, 112, 132, 10, SS_LEFT},
                 {"BUTTON", "Close", ID_CLOSE, 206, 128, 46, 14, BS_PUSHBUTTON | WS_TABSTOP},
             }},
        },
        {
            {MENU_DEMO,
             {
                 {"&File", {{"&Hello", MENU_HELLO, false}, {nullptr, 0, false}, {"E&xit", MENU_EXIT, false}}},
                 {"&Help", {{"&About", MENU_ABOUT, false}, {"&Nothing", MENU_NOTHING, true}}},
             }},
        },
        {},
        {
            {ICON_DEMO, 16, 16, {{'r', RGB(192, 0, 0)}, {'y', RGB(255, 220, 0)}},
             {
                 "      rrrr      ",
                 "    rrrrrrrr    ",
                 "   rrrryyrrrr   ",
                 "  rrrrryyrrrrr  ",
                 " rrrrrryyrrrrrr ",
                 " rrryyyyyyyyrrr ",
                 "rrrryyyyyyyyrrrr",
                 "rrrrrryyyyrrrrrr",
                 "rrrrryyrryyrrrrr",
                 "rrrryyrrrryyrrrr",
                 " rrryrrrrrryrrr ",
                 " rrrrrrrrrrrrrr ",
                 "  rrrrrrrrrrrr  ",
                 "   rrrrrrrrrr   ",
                 "    rrrrrrrr    ",
                 "      rrrr      ",
             }},
        },
        {},
    };
    // The static outlives the call, so the reference stays valid until program exit and callers
    // must not free it.
    return bundle;
}

}  // namespace demo
