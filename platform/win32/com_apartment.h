// COM's multithreaded apartment, for the objects a screen reader is handed.
#pragma once

#include <functional>

namespace platform::win32 {

// Runs work on the thread that holds the apartment (opened on the first call,
// held until the program ends) and waits for it; false when COM could not
// open the apartment. An object marshalled there takes a screen reader's
// calls on COM's own threads. The program's thread is in a single-threaded
// apartment of its own once Windows' input method code has opened one for
// its windows, and calls into that apartment would wait for the program's
// message loops, which take only their own window's messages.
bool in_multithreaded_apartment(const std::function<void()>& work);

}  // namespace platform::win32
