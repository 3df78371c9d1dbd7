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

// The open settings file, untranslated; -1 when it could not be opened.
extern int IniFileHandle;

// Opens or creates the settings file, replaces it when it belongs to another
// version, loads every setting and leaves the file open.
void GetIniData();
// Opens path into IniFileHandle; a missing file is created with the count
// texts, each followed by a line end. 1 when the file is open, else 0.
int InitiateIniFile(const char* path, int count, const char* const* texts);
// With a destination: the label's value copied into it (capacity characters
// with the terminator, cut to fit) and the destination returned. Without one
// (nullptr): the store's value buffer, or the empty text for an absent label.
const char* GetFromIniFile(const char* label, char* destination, int capacity);
// Replaces the label's value in the file; nothing happens when no file is open. Returns 1.
int SendToIniFile(const char* label, const char* value);
// Closes the settings file: 1 when it was closed, 0 when closing failed.
int TerminateIniFile();
