// The settings file's Scale= label, read before the display opens.
#pragma once

// The value of the settings file's "Scale=" label at path: 1 to 3,
// or 0 when the file or the label is missing; any other value is reported on
// stderr and gives 0.
int scale_setting(const char* path);
