// Showing a window: present of a 1024 x 768 window through the SDL display,
// which copies it into the window surface of its own OS window, on SDL's
// dummy video driver (window surface in memory, no X).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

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
    platform::backend::WindowView view;
    view.window = reinterpret_cast<platform::HWND>(std::uintptr_t{1});
    view.content = {0, 0, screen.width, screen.height};
    view.pixels = &screen;
    view.title = "present_bench";
    const std::vector<platform::backend::WindowView> views{view};
    for (auto _ : state) {
        backend->present(views, view.content);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * screen.width * screen.height * 4);
}
BENCHMARK(BM_Present1024x768)->Unit(benchmark::kMicrosecond);

}  // namespace
