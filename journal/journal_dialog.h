// The journal dialog: the kept readings listed newest first, the chosen one's
// cards and notes, and its buttons.
#pragma once

#include <string>

// The dialog's controls.
constexpr int JournalList = 201;
constexpr int JournalCards = 202;
constexpr int JournalNotes = 203;
constexpr int JournalLayOut = 204;
constexpr int JournalDelete = 205;
constexpr int JournalOpenPage = 206;

// The name of the journal file chosen for Lay Out when the dialog closed;
// empty when it closed otherwise.
extern std::string journal_lay_out_name;

void journal_cons();
void journal_KC(int command);
