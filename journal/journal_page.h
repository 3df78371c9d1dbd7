// The journal page, journal/index.htm: every kept reading on one web page.
#pragma once

#include <string>

#include "journal/journal_file.h"

// The page's path in the working folder.
constexpr char JOURNAL_PAGE[] = "journal/index.htm";

// Rewrites the page in one replacement from the journal's index, brought up
// to date with the folder first; false when it could not be written (the old
// page stays whole).
bool write_journal_page();

// The image directory as the page refers to it from the journal folder.
std::string picture_folder();
// The page's part for one kept reading, its pictures from that folder, as the
// page holds it on disk (each line ended by CR LF).
std::string reading_part(const KeptReading& reading, const std::string& pictures);
// The same for a file that could not be read, by its name.
std::string unreadable_part(const std::string& name);
