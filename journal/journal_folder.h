// The journal folder: keeping readings as files, listing, rewriting and
// deleting them.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_file.h"

// The folder of the working folder that holds the journal.
constexpr char JOURNAL_FOLDER[] = "journal";

// Keeps the reading on show on the main window (the loaded spread, CardNumber
// and usd) as a new file, then rewrites the journal page. Nothing when the
// settings switch the journal off; a folder that cannot take it is named in
// one message box a run.
void keep_reading_on_show();
// The same for the card of the day in CardNumber[0] and usd[0].
void keep_card_of_the_day();

// One file of the journal as the dialog lists it: its name inside the
// folder, whether it could be read, and its line.
struct JournalEntry {
    std::string name;
    bool readable = false;
    std::string line;
};

// Every kept reading, newest first, from the journal's index.
std::vector<JournalEntry> list_journal();
// The path of a journal file by its name.
std::string journal_path(const std::string& name);
// Reads the file by its name; false when it cannot be read or is malformed.
bool read_kept_reading(const std::string& name, KeptReading& reading);
// Replaces the file's content by the reading in one step; false (the old
// file whole) when it could not be written.
bool rewrite_kept_reading(const std::string& name, const KeptReading& reading);
// Removes only that file; false when it is still there.
bool delete_kept_reading(const std::string& name);
