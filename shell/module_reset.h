// Every module variable of the program back to its value at start-up, so
// that a scenario test runs the program as a new process would.
#pragma once

void reset_module_variables();
