#include "shell/startup.h"

int WinMain(platform::HINSTANCE, platform::HINSTANCE, const char*, int) { return 0; }
