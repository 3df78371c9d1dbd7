// The spread picker's listing of a working folder full of spreads (goal:
// 10,000 spreads within 0.5 s, growing linearly with their count): the time of
// one listing at 1,000 and 10,000 spreads, and its time per spread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "spreads/spread_picker.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A working folder of COUNT spreads, each a copy of a shipped one under a
// title of its own.
fs::path folder_of_spreads(int count)
{
    std::ifstream in(fs::path(ZQ_SOURCE_DIR) / "data/spreads/CELTIC.ZKS", std::ios::binary);
    std::string spread((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string title_label = "title=";
    const std::size_t title_end = spread.find('\r', spread.find(title_label));
    char name[] = "/tmp/zq-picker-XXXXXX";
    const fs::path folder = ::mkdtemp(name);
    for (int i = 0; i < count; ++i) {
        std::string copy = spread;
        copy.replace(copy.find(title_label), title_end - copy.find(title_label), title_label + "Spread " + std::to_string(i));
        std::ofstream(folder / ("S" + std::to_string(i) + ".ZKS"), std::ios::binary) << copy;
    }
    return folder;
}

void BM_PickerListing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const fs::path folder = folder_of_spreads(count);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Virtual));
    hInst2 = make_instance(zarkane_resources());
    double seconds = 0;
    for (auto _ : state) {
        hWnd_sim_dialog = CreateDialogParamA(hInst2, 8, nullptr, DlgProc, 0);
        const auto start = std::chrono::steady_clock::now();
        open_or_create_new_spread_cons();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        DestroyWindow(hWnd_sim_dialog);
    }
    state.counters["per_spread_us"] = seconds / static_cast<double>(state.iterations()) / count * 1e6;
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_PickerListing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
