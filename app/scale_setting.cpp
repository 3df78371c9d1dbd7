// Reads one label of the settings file without loading the settings: the
// display must know its scale before any window exists.
#include "app/scale_setting.h"

#include <algorithm>
#include <string>

#include "platform/crt.h"
#include "platform/display.h"

int scale_setting(const char* path)
{
    if (!platform::file_exists(path)) return 0;
    const int handle = platform::file_open(path, platform::OPEN_READ | platform::OPEN_TEXT);
    if (handle < 0) return 0;
    std::string text;
    char buffer[4096];
    for (int got; (got = platform::file_read(handle, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    platform::file_close(handle);
    constexpr char label[] = "Scale=";
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t end = std::min(text.find('\n', line), text.size());
        if (text.compare(line, sizeof label - 1, label) == 0) {
            std::string value = text.substr(line + sizeof label - 1, end - line - (sizeof label - 1));
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
            return platform::parse_display_scale(value.c_str(), "Scale= in the settings file");
        }
        line = end + 1;
    }
    return 0;
}
