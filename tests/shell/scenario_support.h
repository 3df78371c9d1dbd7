// Helpers shared by the shell's scenario tests: card pictures for the image
// folder, and the moment the main window waits.
#pragma once

#include <string>

#include "platform/testing/harness.h"
#include "platform/types.h"

namespace shell_test {

// Writes a small 24-bit picture; the start-up check only needs it to exist.
void write_card_picture(const std::string& path);
// Pictures of cards 1 to 78 in the folder, width x height each.
void write_deck(const std::string& folder, int width, int height);

// True once the main window has finished its start and waits for input.
bool main_window_waiting(platform::testing::Ui& ui);

}  // namespace shell_test
