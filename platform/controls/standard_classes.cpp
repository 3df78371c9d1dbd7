// Registers the standard control classes with the window manager.
#include "platform/controls/standard_classes.h"

#include "platform/commdlg/picture_controls.h"
#include "platform/controls/control_procs.h"
#include "platform/window.h"

namespace platform {

// Walks a fixed table of class names, window procedures and cursors and registers one window class
// for each row. A further class needs only its own row in the table.
void register_standard_classes()
{
    struct Entry {
        const char* name;
        WNDPROC proc;
        int cursor;
    };
    static constexpr Entry entries[] = {
        {"button", controls::button_proc, IDC_ARROW},
        {"static", controls::static_proc, IDC_ARROW},
        {"edit", controls::edit_proc, IDC_IBEAM},
        {"listbox", controls::list_box_proc, IDC_ARROW},
        {commdlg::MESSAGE_ICON_CLASS, commdlg::message_icon_proc, IDC_ARROW},
        {commdlg::COLOUR_WELL_CLASS, commdlg::colour_well_proc, IDC_ARROW},
    };
    for (const Entry& entry : entries) {
        WNDCLASSA window_class;
        window_class.lpszClassName = entry.name;
        window_class.lpfnWndProc = entry.proc;
        // The null instance asks for one of the system's own cursors, which is what the IDC_
        // numbers in the table name.
        window_class.hCursor = LoadCursorA(nullptr, entry.cursor);
        RegisterClassA(&window_class);
    }
}

}  // namespace platform
