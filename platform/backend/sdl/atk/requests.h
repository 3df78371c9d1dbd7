// Requests from the bus that change the program (an entry's text, the
// focus): kept until the program next takes its input, so its own code never
// runs inside an answer to the bus, which could then wait on itself.
#pragma once

#include <functional>

namespace platform::backend::atk {

void defer_request(std::function<void()> request);
bool requests_waiting();
// Runs the requests kept, in order; those they make wait for the next time.
void run_requests();

}  // namespace platform::backend::atk
