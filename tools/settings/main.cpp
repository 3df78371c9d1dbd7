// zarkane-settings: writes FILE as the settings file the program writes at
// its first start, with every default, byte for byte.
#include <cstdio>

#include "settings/settings_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarkane-settings FILE   write the default settings file (qvzark.ini)\n");
        return 2;
    }
    if (!CreateDefaultIniFile(argv[1])) {
        std::fprintf(stderr, "zarkane-settings: cannot write %s (is a file of that name there already?)\n", argv[1]);
        return 1;
    }
    return 0;
}
