// The spread picker (dialog 8), shared by Spread > Run and Spread > Edit.
#pragma once

#include <string>
#include <vector>

// The file names of the picker's list lines, in listing order; made afresh
// at every listing.
extern std::vector<std::string> spreadfilenames;

// The spread picker (dialog 8): lists the spreads by title, and maps the
// chosen title back to its file in SpreadFilename (empty after Cancel).
void open_or_create_new_spread_cons();
void open_or_create_new_spread_KC(int command);
void open_new_spread_cons();
