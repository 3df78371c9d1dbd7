// xdg-open in a process of its own, its exit reaped by a thread so that no
// finished child is left behind, whether it ends at once or with the browser.
#include "platform/backend/xdg_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <future>
#include <thread>

extern char** environ;

namespace platform::backend {

bool xdg_open(const std::string& path, const std::function<void(int ms)>& wait_a_little)
{
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;

    std::promise<int> ended;
    std::future<int> status = ended.get_future();
    std::thread([child, ended = std::move(ended)]() mutable {
        int code = 0;
        ended.set_value(::waitpid(child, &code, 0) == child ? code : -1);
    }).detach();

    // xdg-open answers at once when the desktop hands the file on, and keeps
    // running when it runs the browser itself: after two seconds it counts as
    // started.
    constexpr int step_ms = 50;
    for (int waited = 0; waited < 2000; waited += step_ms) {
        if (status.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const int code = status.get();
            return code != -1 && WIFEXITED(code) && WEXITSTATUS(code) == 0;
        }
        wait_a_little(step_ms);
    }
    return true;
}

}  // namespace platform::backend
