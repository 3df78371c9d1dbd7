// A kept reading as text: the label-value lines of a journal file, written
// and read back.
#pragma once

#include <cstdint>
#include <string>

#include "spreads/spread_variables.h"

// One position of a kept reading, as it lay when it was drawn.
struct KeptPosition {
    int card = 0;        // 1 to 78
    int reversed = 0;    // 1 where the card lies upside down
    int sideways = 0;    // 1 where the position is horizontal
    int x = 0;           // the position's top left corner on the main window
    int y = 0;
    std::string meaning; // the position's meaning, no '*' inside
};

// A reading or a card of the day as the journal keeps it.
struct KeptReading {
    bool card_of_the_day = false;
    std::int64_t moment = 0;   // seconds since 1970 when it was drawn
    std::string title;         // the spread's title, one line
    std::string spread_file;   // the spread's file; empty for the card of the day
    int count = 0;             // 1 to MAX_POSITIONS
    KeptPosition positions[MAX_POSITIONS];
    std::string notes;         // any bytes
};

// The title a card of the day is kept and listed under.
constexpr char CARD_OF_THE_DAY_TITLE[] = "Card of the Day";

// The file's text, lines ended by LF (written in text mode, so CR LF on disk).
std::string compose_kept_reading(const KeptReading& reading);
// Reads the text (CR bytes already dropped) into reading; false when a field
// is missing or out of its range or the text holds a zero byte, leaving
// reading unspecified.
bool parse_kept_reading(const std::string& text, KeptReading& reading);

// The reading's line in the journal dialog's list: "17 Dec 2026 15:30  The Celtic Cross".
std::string list_line(const KeptReading& reading);

// The moment as "17 Dec 2026 15:30" (seconds: "17 Dec 2026 15:30:05"), in
// the user's local time.
std::string moment_text(std::int64_t moment, bool seconds);
// The moment as "20261217-153005" in universal time, the stem of the file it
// is kept in: names then sort by time across summer-time changes too.
std::string moment_stem(std::int64_t moment);
