// Idle cost of a program waiting in GetMessageA with a 2-second timer: the
// share of one core used while waiting (goal: under 0.5 %).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"

using namespace platform;

namespace {

// User and system time of this process, seconds and microseconds summed apart: 1 s and 250000 us
// give 1.25. Callers use the difference of two calls.
double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

LRESULT idle_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void BM_IdleWaitWithTwoSecondTimer(benchmark::State& state)
{
    // The wait is measured against the wall clock, so the timer has to run in real time.
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Real));
    WNDCLASSA c;
    c.lpszClassName = "idle";
    c.lpfnWndProc = &idle_proc;
    RegisterClassA(&c);
    const HWND w = CreateWindowExA(0, "idle", "idle", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                   nullptr, nullptr, nullptr);
    SetTimer(w, 1, 2000, nullptr);
    // Messages left over from creating the window are handled before measuring, so the first
    // iteration does not count them as idle cost.
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);

    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpu_start = cpu_seconds();
        const auto wall_start = std::chrono::steady_clock::now();
        // An iteration ends once a timer message has been dispatched; any other message arriving
        // first is handled and counted too.
        do {
            GetMessageA(&m, nullptr, 0, 0);
            DispatchMessageA(&m);
        } while (m.message != WM_TIMER);
        cpu += cpu_seconds() - cpu_start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    }
    // For example, 0.03 s of processor time over 6 s of waiting gives 0.5.
    state.counters["core_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
    DestroyWindow(w);
}

}  // namespace

BENCHMARK(BM_IdleWaitWithTwoSecondTimer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
