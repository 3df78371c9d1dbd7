// Small dialog templates for testing the dialog runner without the program's own.
#include "test_dialogs.h"

#include "platform/messages.h"
#include "runner/dialog_runner.h"

namespace runner_test {

using namespace platform;

void use_test_dialogs()
{
    // DS_SETFONT goes with the font name and size that each template gives.
    constexpr DWORD window = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    // Controls 1 and 2 are IDOK and IDCANCEL, and OK is the default button that Enter presses. No
    // control has the id 3, so in the tests a command 3 can be told apart as the close box's.
    // Being static, the bundle is built once and lasts until the program ends.
    static const ResourceBundle bundle{
        {
            {OUTER_DIALOG, 10, 10, 200, 100, window, "Outer", "MS Sans Serif", 8, 0,
             {
                 {"BUTTON", "OK", 1, 10, 70, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                 {"BUTTON", "Cancel", 2, 70, 70, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                 {"BUTTON", "Ten", 10, 10, 40, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                 {"BUTTON", "Eleven", 11, 70, 40, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                 {"EDIT", "", 101, 10, 10, 100, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
             }},
            {INNER_DIALOG, 120, 120, 100, 50, window, "Inner", "MS Sans Serif", 8, 0,
             {
                 {"BUTTON", "OK", 1, 25, 20, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
             }},
        },
        {},
        {},
        {},
        {},
    };
    hInst2 = make_instance(bundle);
}

}  // namespace runner_test
