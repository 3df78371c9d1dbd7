// What the dialogs without a caption bar are called where they are named
// without being drawn: by a screen reader, and in the desktop's list of
// windows.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

using namespace platform;

std::vector<DialogNameTemplate> zarkane_dialog_names()
{
    return {
        {CARD_READING_DIALOG, "Card Reading"},
        {SHUFFLE_DIALOG, "Spreading the Deck"},
        {MEANING_EDITOR_DIALOG, "Meaning of Card's Position"},
        {SPREAD_PICKER_DIALOG, "Choose a Spread"},
        {NEW_SPREAD_DIALOG, "New Spread"},
    };
}
