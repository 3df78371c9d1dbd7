// The journal with 10,000 kept readings (goals: the dialog lists them within
// 0.5 s; keeping one more, the page rewritten included, under 100 ms): the
// dialog's listing, and the keeping of a card of the day.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cards/card_pictures.h"
#include "journal/journal_dialog.h"
#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A working folder whose journal holds COUNT three-card readings a minute apart.
fs::path folder_of_readings(int count)
{
    char name[] = "/tmp/zq-journal-XXXXXX";
    const fs::path folder = ::mkdtemp(name);
    fs::create_directory(folder / "journal");
    KeptReading reading;
    reading.title = "Past, Present, Future";
    reading.spread_file = "THREE.ZKS";
    reading.count = 3;
    for (int i = 0; i < 3; ++i) reading.positions[i] = KeptPosition{i * 20 + 1, i % 2, 0, 100 * i, 100, "A meaning"};
    reading.notes = "A note of a line.";
    for (int i = 0; i < count; ++i) {
        reading.moment = 1700000000 + 60LL * i;
        std::string text = compose_kept_reading(reading);
        std::string bytes;
        for (const char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::ofstream(folder / "journal" / (moment_stem(reading.moment) + ".txt"), std::ios::binary) << bytes;
    }
    return folder;
}

// Runs body in a fresh folder of count readings on the headless display.
template <class Body>
void in_journal_folder(benchmark::State& state, Body body)
{
    const fs::path folder = folder_of_readings(static_cast<int>(state.range(0)));
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Virtual));
    hInst2 = make_instance(zarkane_resources());
    body();
    fs::current_path(previous);
    fs::remove_all(folder);
}

void BM_JournalDialogListing(benchmark::State& state)
{
    in_journal_folder(state, [&] {
        for (auto _ : state) {
            hWnd_sim_dialog = CreateDialogParamA(hInst2, JOURNAL_DIALOG, nullptr, DlgProc, 0);
            journal_cons();
            DestroyWindow(hWnd_sim_dialog);
        }
    });
}

void BM_KeepingOneMore(benchmark::State& state)
{
    in_journal_folder(state, [&] {
        CardNumber[0] = 1;
        for (auto _ : state) keep_card_of_the_day();
    });
}

}  // namespace

BENCHMARK(BM_JournalDialogListing)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeepingOneMore)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
