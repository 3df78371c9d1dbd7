// The template ids of the program's dialogs, as the program opens them.
#pragma once

constexpr int CARD_READING_DIALOG = 2;
constexpr int SHUFFLE_DIALOG = 3;
constexpr int MAIN_WINDOW_DIALOG = 5;
constexpr int MEANING_EDITOR_DIALOG = 6;
constexpr int SETUP_DIALOG = 7;
constexpr int SPREAD_PICKER_DIALOG = 8;
constexpr int NEW_SPREAD_DIALOG = 10;
constexpr int ONE_CARD_DIALOG = 12;
constexpr int JOURNAL_DIALOG = 13;
