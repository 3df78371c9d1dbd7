// Spread > New and Spread > Edit: the new-spread dialog or the picker names
// the spread, the main window repaints, and the designer is built on it.
#include "shell/designer_entry.h"

#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "shell/main_window.h"
#include "spreads/layout_designer.h"
#include "spreads/new_spread_dialog.h"
#include "spreads/spread_file.h"
#include "spreads/spread_picker.h"

using namespace platform;

namespace {

void set_caption(const char* caption)
{
    SendMessageA(hWnd_sim_dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
}

}  // namespace

void NewSpread()
{
    DirectDialog(10, create_new_spread_con, nullptr, create_new_spread_key);
    if (CancelNewSpread) return;

    char name[sizeof SpreadFilename];
    MakeString(name, sizeof name, 1, SpreadFilename);
    MainWindow1Con();
    if (name[0] == '\0') return;

    set_caption(title);
    MainWindow1Con();

    edit_spread = 0;
    new_spread_edit_cons();

    for (char* meaning : pm) meaning[0] = '\0';
}

void EditSpread()
{
    // 1. The picker names the spread; after Cancel the mode stays on without buttons.
    DirectDialog(8, open_or_create_new_spread_cons, nullptr, open_or_create_new_spread_KC);
    char name[sizeof SpreadFilename];
    MakeString(name, sizeof name, 1, SpreadFilename);
    MainWindow1Con();
    if (name[0] == '\0') return;

    // 2. A spread that cannot be read has been reported; it gets no designer,
    // and with no name the mode is left without a save question that would
    // write the previous spread's layout under this name.
    if (!get_spread_data(name)) {
        SpreadFilename[0] = '\0';
        return;
    }
    set_caption(title);
    MainWindow1Con();

    // 3.
    new_spread_edit_cons();
}
