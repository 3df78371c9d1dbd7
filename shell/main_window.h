// The main window: its repaint, its messages and commands, its four modes.
#pragma once

#include "platform/types.h"

// The main window's modes; at most one is 1, none while it is idle.
extern int RunSpreadSelected;
extern int NewSpreadSelected;
extern int EditSpreadSelected;
extern int ColourMainBackground;     // 1: every repaint fills the background colour
extern platform::POINT cursor;       // the last mouse position over the main window

// The main window's construct callback, also its repaint.
void MainWindow1Con();
void MainWindow1MM();
void MainWindow1KC(int command);
// Opens the card reading dialog for a position of the reading.
void CardSelected(int position);

// Leave the current mode; the three others each leave one mode.
void CleanUpMainWin();
void DestroyEditSpread();
void DestroyRunSpread();
void DestroyNewSpread();

// Turns Num Lock on unless its key is being held, so that the keypad sends digits.
void ForceNumLockOn();

// The main window's menu commands.
constexpr int CMD_EXIT = 3;
constexpr int CMD_RUN = 901;
constexpr int CMD_EDIT = 902;
constexpr int CMD_NEW = 903;
constexpr int CMD_ABOUT = 905;
constexpr int CMD_CONTENTS = 906;      // Help > Contents: the help page in the browser
constexpr int CMD_OPEN_REPORT = 908;   // Spread > Open Report: TAROT.HTM in the browser
constexpr int CMD_HTMLISE = 907;
constexpr int CMD_JOURNAL = 909;       // Spread > Journal..: the journal dialog
