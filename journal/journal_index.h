// The journal's index: what the dialog and the page show of every kept file,
// kept in memory and in journal/index.dat, and checked against the folder's
// listing (names, sizes, times of last change) at each look, so that only a
// file added or changed since, by the program or by hand, is read again.
#pragma once

#include <string>
#include <vector>

#include "journal/index_file.h"

// The index file's path in the working folder.
constexpr char JOURNAL_INDEX[] = "journal/index.dat";

// Every kept file, newest first, brought up to date with the folder. At the
// run's first look the index file is read; when it is missing or damaged,
// every file is read instead.
const std::vector<IndexedFile>& journal_index();
// Writes the index file in one replacement for the page just written, whose
// parts start at byte parts_start; a failure only costs the next run's first
// look its speed.
void save_journal_index(const std::string& page, std::size_t parts_start);
