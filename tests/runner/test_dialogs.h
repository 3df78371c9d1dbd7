// Small dialog templates for testing the dialog runner without the program's own.
#pragma once

#include "platform/resources.h"

namespace runner_test {

constexpr int OUTER_DIALOG = 100;  // OK, Cancel, buttons 10 and 11, edit field 101
constexpr int INNER_DIALOG = 101;  // OK only
constexpr int MISSING_DIALOG = 999;

// Makes the bundle the program's instance (hInst2).
void use_test_dialogs();

}  // namespace runner_test
