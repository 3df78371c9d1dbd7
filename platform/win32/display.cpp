// The program's display on Windows is the desktop itself: there is nothing
// to open but the program's own fonts, and Windows scales a program by its
// own settings.
#include <cstdio>

#include "platform/win32/font_faces.h"

namespace platform {

bool open_screen_display(int)
{
    win32::load_shipped_fonts();
    return true;
}

// Windows names a program to screen readers by its windows and its file's
// version information.
void set_application_name(const char*) {}

// Windows ends a program at logout or "end task" by itself, without
// signals that the program could turn into an exit code.
void set_termination_exit_code(int) {}

int parse_display_scale(const char* text, const char* from)
{
    if (text == nullptr || *text == '\0') return 0;
    if (text[0] >= '1' && text[0] <= '3' && text[1] == '\0') return text[0] - '0';
    std::fprintf(stderr, "display: %s \"%s\" is not a scale of 1, 2 or 3; ignored\n", from, text);
    return 0;
}

}  // namespace platform
