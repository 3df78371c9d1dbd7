// The settings file "qvzark.ini": loading every setting at start-up and
// writing single values back in place.
#pragma once

#include "platform/types.h"

// Settings, as loaded by GetIniData.
extern platform::COLORREF ColourRefRGB;
extern char CardDir[255];
extern char DefaultStartUpSpread[255];
extern int ShowEditHelp;
extern int ShowStartBanner;
extern int ShowStarButtonCursor;
extern int ShowZKCursor;
extern int ShowShootingStarCursor;
extern int ShowNumberCursor;
extern int PlaySounds;
extern int KeepJournal;  // 0 when the file says KeepJournal=0: no reading is kept

// The settings file, in the working directory.
constexpr char INI_FILE_NAME[] = "qvzark.ini";

// The open settings file, untranslated; -1 when it could not be opened.
extern int IniFileHandle;
// 1 when the settings file could only be opened for reading: it is read as
// it stands and never written.
extern int IniFileReadOnly;

// Opens or creates the settings file, replaces it when it belongs to another
// version, loads every setting and leaves the file open.
void GetIniData();
// Opens path into IniFileHandle; a missing file is created with the count
// texts, each followed by a line end, and a file that cannot be written is
// opened for reading only. 1 when the file is open, else 0.
int InitiateIniFile(const char* path, int count, const char* const* texts);
// With a destination: the label's value copied into it (capacity characters
// with the terminator, cut to fit) and the destination returned. Without one
// (nullptr): the store's value buffer, or the empty text for an absent label.
const char* GetFromIniFile(const char* label, char* destination, int capacity);
// Replaces the label's value in the file: 1 when done; 0 when the file could
// not take it (no file, a file open only for reading, a full disk), which
// leaves the file's bytes as they were.
int SendToIniFile(const char* label, const char* value);
// An image directory that names an existing folder without a separator at
// its end is used as that folder: a '/' is added to CardDir in memory, and
// the settings file keeps its value. Any other value stays a prefix.
void use_image_dir_as_folder();
// Replaces the values of count labels together, in one replacement of the
// file whose bytes are those that count SendToIniFile calls in this order
// would leave: 1 when done; 0 when the file could not take it, which leaves
// the file as it was.
int SendAllToIniFile(int count, const char* const* labels, const char* const* values);
// Writes a new settings file at path with the defaults GetIniData gives a
// new file, byte for byte, and closes it: 1 when written; 0 when a file of
// that name is there already or it could not be written.
int CreateDefaultIniFile(const char* path);
// Closes the settings file: 1 when it was closed, 0 when closing failed.
int TerminateIniFile();
