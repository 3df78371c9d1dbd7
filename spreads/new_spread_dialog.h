// The new-spread dialog: title, file name and number of positions.
#pragma once

extern int CancelNewSpread;  // 1 when the dialog was left without OK

// The dialog's construct and command callbacks.
void create_new_spread_con();
void create_new_spread_key(int command);

// True when name holds a character that a file name may not carry here or on
// the systems spreads are shared with: a folder separator, a drive or stream
// colon, a wildcard, a quote, an angle bracket, a bar or a control character;
// or when it starts with a dot, which makes a hidden file no list shows.
bool refused_file_name(const char* name);
