// Starts the program on the real screen: opens the SDL display, then hands the
// command line to the start-up code.
#include <cstdio>
#include <string>

#include "app/scale_setting.h"
#include "platform/display.h"
#include "resources/resources.h"
#include "settings/settings_file.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    platform::set_application_name("Quorvale Zarkane");
    if (!platform::open_screen_display(scale_setting(INI_FILE_NAME))) {
        std::fprintf(stderr, "zarkane: not started: it would show no window\n");
        return 2;
    }

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    // The display is left open: it closes with the process, and taking the
    // SDL window down here could end the program with an X error instead of
    // WinMain's code.
    return WinMain(platform::make_instance(zarkane_resources()), nullptr, commandLine.c_str(), 1);
}
