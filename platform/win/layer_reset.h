// The parts of the world that reset_layer() still puts back one by one.
#pragma once

namespace platform::win {

void reset_common_dialogs();    // commdlg/extended_error.cpp
void reset_files();             // crt/file_handles.cpp: closes the open files
void reset_file_searches();     // crt/find_files.cpp

}  // namespace platform::win
