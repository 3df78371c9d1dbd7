// The loaded spread: its title, positions and meanings, shared by every part
// that reads, runs or designs a spread.
#pragma once

#include "platform/types.h"

// Every spread has room for this many positions, numbered 0 to 14.
constexpr int MAX_POSITIONS = 15;

// The box of an upright card at a position, in pixels; a sideways position
// turns it.
constexpr int StretchCardWidth = 70;
constexpr int StretchCardLength = 129;

extern char title[52];
extern int version;
extern int NumCards;
extern int NumHorizontal;
extern platform::RECT CardRect[MAX_POSITIONS];
extern int horizontal[MAX_POSITIONS];
extern char pm[MAX_POSITIONS][500];
extern char SpreadFilename[260];
extern int edit_spread;              // 1 while the designer edits an existing spread
extern int RunDefaultStartUpSpread;  // 1: the next run takes SpreadFilename without the picker

// NumCards held to 0..15: the count of positions any loop over them may visit,
// whatever a hand-made file put into NumCards.
int position_count();
