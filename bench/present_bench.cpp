// Showing the composed screen: present of a 1024 x 768 screen through the SDL
// display, on SDL's dummy video driver (window surface in memory, no X).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/gdi/surface.h"

namespace {

using platform::backend::Backend;

Backend* display()
{
    static const std::unique_ptr<Backend> backend = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return platform::backend::make_sdl_backend();
    }();
    return backend.get();
}

void BM_Present1024x768(benchmark::State& state)
{
    Backend* backend = display();
    if (!backend) {
        state.SkipWithError("SDL could not open its dummy display");
        return;
    }
    platform::gdi::Surface screen(1024, 768);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) screen.row(y)[x] = static_cast<platform::gdi::Pixel>((x * 7) ^ (y * 13));
    for (auto _ : state) {
        backend->present(screen);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * screen.width * screen.height * 4);
}
BENCHMARK(BM_Present1024x768)->Unit(benchmark::kMicrosecond);

}  // namespace
