// A scenario test's fresh world: the layer's (headless display, virtual
// clock, a new working folder) and the program's module variables at their
// start values, as a new process would find them. Both are reset again when
// the test ends.
//
//   ProgramWorld h;
//   h.then([](Ui& ui) { ... });
//   WinMain(...);
#pragma once

#include "platform/testing/harness.h"
#include "platform/testing/ui.h"
#include "resources/dialog_ids.h"
#include "runner/module_variables.h"

class ProgramWorld : public platform::testing::Harness {
public:
    ProgramWorld() { reset_module_variables(); }
    ~ProgramWorld() { reset_module_variables(); }
};

// The program's main window, when it is shown.
inline platform::HWND main_window(platform::testing::Ui& ui) { return ui.find_dialog(MAIN_WINDOW_DIALOG); }
