// A full repaint of a maximised window (a 1000 x 1000 background fill and 15
// card pictures stretched from 70 x 129), against a plain memset of the same
// 4 MB: the memory-bandwidth limit.

#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/window_dc.h"

using namespace platform;

namespace {

constexpr int side = 1000;

void BM_MemsetFourMegabytes(benchmark::State& state)
{
    gdi::Surface surface(side, side, 0);
    for (auto _ : state) {
        std::memset(surface.pixels.data(), 0x5A, surface.pixels.size() * sizeof(gdi::Pixel));
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(surface.pixels.size() * sizeof(gdi::Pixel)));
}
BENCHMARK(BM_MemsetFourMegabytes);

// Card pictures drawn at their own size (range 2) and enlarged 1.5 times
// (range 3), some turned half a circle. With range(1) set, every picture is
// changed before each repaint, so the stretched copies are resampled afresh
// (the first paint of a new reading) instead of coming from the cache.
void BM_FullRepaint(benchmark::State& state)
{
    gdi::Surface surface(side, side, 0);
    HDC window = gdi::create_surface_dc(&surface, POINT{0, 0}, RECT{0, 0, side, side});
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP card = CreateCompatibleBitmap(nullptr, 70, 129);
    SelectObject(memory, card);
    for (int y = 0; y < 129; ++y)
        for (int x = 0; x < 70; ++x)
            SetPixel(memory, x, y, RGB(x * 3, y * 2, (x + y) % 256));
    HBRUSH background = CreateSolidBrush(RGB(36, 180, 0));
    const RECT all{0, 0, side, side};
    const int scale = static_cast<int>(state.range(0));  // 2: card size; 3: 1.5 times
    const int w = 70 * scale / 2;
    const int h = 129 * scale / 2;
    const bool fresh = state.range(1) != 0;
    int round = 0;
    for (auto _ : state) {
        if (fresh)
            SetPixel(memory, 0, 0, RGB(++round % 256, 0, 0));
        FillRect(window, &all, background);
        for (int i = 0; i < 15; ++i) {
            const int x = 20 + (i % 5) * 190;
            const int y = 20 + (i / 5) * 300;
            if (i % 3 == 2)
                StretchBlt(window, x + w - 1, y + h - 1, -w, -h, memory, 0, 0, 70, 129, SRCCOPY);
            else
                StretchBlt(window, x, y, w, h, memory, 0, 0, 70, 129, SRCCOPY);
        }
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(surface.pixels.size() * sizeof(gdi::Pixel)));
    DeleteObject(background);
    DeleteDC(memory);
    DeleteObject(card);
    gdi::destroy_surface_dc(window);
}
BENCHMARK(BM_FullRepaint)->Args({2, 0})->Args({3, 0})->Args({2, 1})->Args({3, 1});

}  // namespace
