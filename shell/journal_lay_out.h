// Spread > Journal..: the journal dialog, and a kept reading laid out again.
#pragma once

#include <string>

// Opens the journal dialog; a reading chosen for Lay Out is then shown.
void open_journal();
// Shows the kept reading of that journal file on the main window as it was
// drawn, without a shuffle, ready to be clicked and HTMLised.
void lay_out_kept_reading(const std::string& name);
