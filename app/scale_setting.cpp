// Reads one label of the settings file without loading the settings: the
// display must know its scale before any window exists.
#include "app/scale_setting.h"

#include <string>

#include "platform/crt.h"
#include "platform/display.h"
#include "settings/label_value_store.h"

int scale_setting(const char* path)
{
    if (!platform::file_exists(path)) return 0;
    const int handle = platform::file_open(path, platform::OPEN_READ);
    if (handle < 0) return 0;
    // Found as every label of the file is found, so the file reads the same
    // to the program and to the display.
    std::string value = get_variable_of_label(handle, "Scale=");
    platform::file_close(handle);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return platform::parse_display_scale(value.c_str(), "Scale= in the settings file");
}
