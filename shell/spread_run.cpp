// Spread > Run: choosing a spread, shuffling and laying out the reading on the
// main window.
#include "shell/spread_run.h"

#include "cards/card_pictures.h"
#include "cards/shuffle.h"
#include "journal/journal_folder.h"
#include "platform/api.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "shell/card_buttons.h"
#include "shell/card_focus.h"
#include "shell/main_window.h"
#include "spreads/spread_file.h"
#include "spreads/spread_picker.h"

using namespace platform;

namespace {

void set_caption()
{
    char caption[200];
    MakeString(caption, sizeof caption, 4, "Quorvale Zarkane V", ZARKANE_VERSION, " - ", title);
    SendMessageA(hWnd_sim_dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
}

// Nothing to lay out: the window goes back to its background, as after a
// cancelled picker.
void stop_run()
{
    ran_cards_used[0] = -1;
    DestroyRunSpread();
}

}  // namespace

void LoadSpread()
{
    if (!RunDefaultStartUpSpread) DirectDialog(8, open_or_create_new_spread_cons, nullptr, open_or_create_new_spread_KC);
    RunDefaultStartUpSpread = 0;
    char chosen[sizeof SpreadFilename];
    MakeString(chosen, sizeof chosen, 1, SpreadFilename);
    MainWindow1Con();
    if (chosen[0] == '\0') {
        DestroyRunSpread();
        return;
    }

    // All 15 positions are drawn before the spread is read.
    if (DirectDialog(3, GetRandomCardsCon, nullptr, GetRandomCardsKC) != 1 || !get_spread_data(chosen)) {
        stop_run();
        return;
    }
    if (version > ZARKANE_VERSION_NUMBER) show_later_version_warning(hWnd_sim_dialog);
    set_caption();

    const int positions = position_count();
    for (int i = 0; i < positions; ++i) {
        CardNumber[i] = ran_cards_used[i];
        usd[i] = ran_upsidedown[i];
    }
    focus_first_card();
    MainWindow1Con();
    DrawCards();
    draw_card_focus();
    describe_cards();
    keep_reading_on_show();
}
