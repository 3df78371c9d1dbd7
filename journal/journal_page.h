// The journal page, journal/index.htm: every kept reading on one web page.
#pragma once

// The page's path in the working folder.
constexpr char JOURNAL_PAGE[] = "journal/index.htm";

// Rewrites the page from the journal's files in one replacement; false when
// it could not be written (the old page stays whole).
bool write_journal_page();
