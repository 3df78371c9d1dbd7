// Termination signals: the handler notes the request and writes a byte to a
// pipe; a thread of its own turns that byte into an SDL event, since a signal
// handler may not touch SDL and SDL's wait does not end for a signal alone.
#include "platform/backend/sdl/sdl_termination.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/backend/input.h"

namespace platform::backend::sdl {
namespace {

int wake_pipe[2] = {-1, -1};
Uint32 wake_event = SDL_USEREVENT;

extern "C" void on_termination_signal(int)
{
    const int saved = errno;
    input::termination_requested();
    const char byte = 1;
    if (::write(wake_pipe[1], &byte, 1) < 0) {
        // A full pipe already holds a wake-up.
    }
    errno = saved;
}

// Pushes an event for every signal, which ends SDL's wait in the main thread.
void wake_main_thread()
{
    for (;;) {
        char byte;
        const ssize_t got = ::read(wake_pipe[0], &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        SDL_Event event{};
        event.type = wake_event;
        SDL_PushEvent(&event);
    }
}

}  // namespace

void catch_termination_signals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(wake_pipe, O_CLOEXEC) != 0) return;
        const Uint32 registered = SDL_RegisterEvents(1);
        if (registered != static_cast<Uint32>(-1)) wake_event = registered;
        std::thread(wake_main_thread).detach();
        struct sigaction action {};
        action.sa_handler = on_termination_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    });
}

}  // namespace platform::backend::sdl
