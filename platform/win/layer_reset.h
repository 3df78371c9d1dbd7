// Putting the whole layer back as a new process finds it, so that each test
// starts from a fresh world: no windows, classes, menus, messages, timers,
// keys held or toggled, open files, searches or dialogs left from before.
// Handles stay unique for the whole run, so a stale handle finds nothing.
#pragma once

namespace platform::win {

// Drops every window, control state, menu, class, message and timer without
// calling any window procedure, sets the keyboard table, the clock and the
// random numbers back to their start, closes the open files and searches and
// replaces the backend with a fresh headless one.
void reset_layer();

// The parts reset_layer() puts back, one per module.
void reset_windows();           // window_object.cpp: windows and their device contexts
void reset_window_classes();    // window_classes.cpp: back to the built-in classes
void reset_desktop();           // desktop.cpp
void reset_message_queue();     // message_queue.cpp
void reset_timers();            // timers.cpp
void reset_keyboard_state();    // keyboard_state.cpp
void reset_menus();             // menu_object.cpp
void reset_screen();            // screen.cpp
void reset_clock();             // clock.cpp: virtual time 0, first random seed
void reset_window_dcs();        // window_paint.cpp
void reset_common_dialogs();    // commdlg/extended_error.cpp
void reset_files();             // crt/file_handles.cpp: closes the open files
void reset_file_searches();     // crt/find_files.cpp

}  // namespace platform::win
