// Loaded into a program under measurement (LD_PRELOAD): the program's first
// SDL_UpdateWindowSurface shows its frame as usual, then ends the process, so
// the time from exec to that exit is the time to the first frame.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window)
{
    using Update = int (*)(SDL_Window*);
    const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    const int result = real ? real(window) : -1;
    _exit(result == 0 ? 0 : 3);
}
