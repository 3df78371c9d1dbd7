// Ending the program when the system asks it to (SIGTERM, SIGINT, SIGHUP on
// this system): the request is noted wherever it arrives and acted on at the
// layer's next wait or drawing, where no program code is half-way through a
// file and nothing is asked.
#pragma once

namespace platform::win {

// Ends the process at once, with the exit code the program set, when a
// termination has been requested.
void end_if_termination_requested();

}  // namespace platform::win
