// The processor time of one whole draw of the shuffle dialog on the real
// clock (goal: under 0.2 s of a draw that lasts about 14 s), with the wall
// time it took as the reference.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "cards/shuffle.h"
#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"

using namespace platform;

namespace {

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_WholeDrawOnTheRealClock(benchmark::State& state)
{
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Real));
    hInst2 = make_instance(zarkane_resources());
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        hWnd_sim_dialog = CreateDialogParamA(hInst2, 3, nullptr, DlgProc, 0);
        GetRandomCardsCon();
        const double cpu_start = cpu_seconds();
        const auto wall_start = std::chrono::steady_clock::now();
        GetRandomCardsKC(IDOK);
        cpu += cpu_seconds() - cpu_start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
        DestroyWindow(hWnd_sim_dialog);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpu / runs;
    state.counters["wall_s"] = wall / runs;
}

}  // namespace

BENCHMARK(BM_WholeDrawOnTheRealClock)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
