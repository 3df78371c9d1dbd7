// Spread files (*.ZKS): writing the loaded spread and reading spreads, their
// titles and their position meanings.
#pragma once

#include "platform/types.h"
#include "spreads/spread_variables.h"

// Writes the loaded spread to SpreadFilename and tells the user whether it
// worked; true when the file now holds it. The old file stays whole on failure.
bool write_data_to_file();
// The same for a new spread: the file is made only where no file of that
// name exists; a file that took the name since it was checked is replaced
// only when the user agrees. false when nothing was written.
bool write_new_data_to_file();
// Writes the loaded spread to path without telling the user.
bool write_spread_file(const char* path);

// Reads version, title, positions and NumCards from the file at path; false
// (after the "Error opening file" box) when it cannot be opened, with every
// variable unchanged.
bool get_spread_data(const char* path);

// Meaning i of the file named by SpreadFilename, read afresh: at most 499
// characters, in a buffer that the next call overwrites.
const char* get_card_pm(int i);

// The title of the file at path; every spread variable now holds that file's values.
const char* get_spread_name(const char* path);

// The warning for a spread whose version is later than this program's.
extern const char later_version_warning_text[];
extern const char later_version_warning_caption[];
void show_later_version_warning(platform::HWND owner);
