// A small dialog program of the window system layer's own, on the real
// screen: zarkane-demo [--log FILE] reports what the user does to FILE.
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/display.h"
#include "tools/demo/demo_dialog.h"
#include "tools/demo/demo_resources.h"

int main(int argc, char** argv)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(nullptr, std::fclose);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
            log.reset(std::fopen(argv[++i], "w"));
            if (!log) {
                std::fprintf(stderr, "zarkane-demo: cannot write the log %s\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: zarkane-demo [--log FILE]\n");
            return 2;
        }
    }

    if (!platform::open_screen_display()) {
        std::fprintf(stderr, "zarkane-demo: no display to show the demo on (is DISPLAY set?)\n");
        return 2;
    }
    return demo::run_demo(platform::make_instance(demo::demo_resources()), log.get());
}
