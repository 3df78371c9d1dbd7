// A kept reading laid out again: the spread's variables, cards and places come
// from the journal file, and that file stands in for the spread, so the cards'
// explanations and the report read the meanings as they were at the draw.
#include "shell/journal_lay_out.h"

#include "cards/card_pictures.h"
#include "cards/shuffle.h"
#include "journal/journal_dialog.h"
#include "journal/journal_folder.h"
#include "platform/api.h"
#include "resources/dialog_ids.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "shell/card_buttons.h"
#include "shell/card_focus.h"
#include "shell/main_window.h"

using namespace platform;

namespace {

// The card of the day lies alone in the middle of the window.
void centre_single_card(KeptPosition& position)
{
    RECT client{};
    GetClientRect(hWnd_sim_dialog, &client);
    position.x = (client.right - client.left - StretchCardWidth) / 2;
    position.y = (client.bottom - client.top - StretchCardLength) / 2;
}

void set_caption(const KeptReading& reading)
{
    const std::string caption = std::string("Quorvale Zarkane V") + ZARKANE_VERSION + " - " + reading.title + " - " +
                                moment_text(reading.moment, false);
    SendMessageA(hWnd_sim_dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption.c_str()));
}

}  // namespace

void open_journal()
{
    DirectDialog(JOURNAL_DIALOG, journal_cons, nullptr, journal_KC);
    if (journal_lay_out_name.empty()) return;
    const std::string name = journal_lay_out_name;
    journal_lay_out_name.clear();
    lay_out_kept_reading(name);
}

void lay_out_kept_reading(const std::string& name)
{
    KeptReading reading;
    if (!read_kept_reading(name, reading)) {
        MessageBoxA(hWnd_sim_dialog, ("The journal file " + journal_path(name) + " cannot be read.").c_str(),
                    "Journal..", MB_OK | MB_ICONWARNING);
        return;
    }
    CleanUpMainWin();
    EnableMenuItem(GetMenu(hWnd_sim_dialog), CMD_HTMLISE, MF_BYCOMMAND | MF_ENABLED);
    RunSpreadSelected = 1;
    if (reading.card_of_the_day) centre_single_card(reading.positions[0]);

    MakeString(title, sizeof title, 1, reading.title.c_str());
    MakeString(SpreadFilename, sizeof SpreadFilename, 1, journal_path(name).c_str());
    NumCards = reading.count;
    for (int i = 0; i < MAX_POSITIONS; ++i) {
        const KeptPosition kept = i < reading.count ? reading.positions[i] : KeptPosition{};
        CardRect[i] = RECT{kept.x, kept.y, kept.x, kept.y};
        horizontal[i] = kept.sideways;
        CardNumber[i] = kept.card;
        usd[i] = kept.reversed;
        ran_cards_used[i] = kept.card;
        ran_upsidedown[i] = kept.reversed;
    }
    set_caption(reading);
    focus_first_card();
    MainWindow1Con();
    DrawCards();
    draw_card_focus();
    describe_cards();
}
