// The journal with 10,000 kept readings (goals: the dialog lists them within
// 0.5 s; keeping one more, the page rewritten included, under 100 ms): the
// dialog's listing and the keeping of a card of the day, each once the run
// has looked at the journal, as the first look of a run (the index file read)
// and as the first look without an index file (every file read); and for
// reference the listing of the journal folder that every look checks against.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "cards/card_pictures.h"
#include "journal/journal_dialog.h"
#include "journal/journal_file.h"
#include "journal/journal_folder.h"
#include "journal/journal_index.h"
#include "platform/api.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/display.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "runner/module_variables.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Where in the run the journal is looked at.
enum Look { LaterInTheRun, FirstOfTheRun, FirstWithoutIndex };

// A working folder whose journal holds COUNT three-card readings a minute
// apart, last changed a day ago.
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
    const fs::file_time_type day_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < count; ++i) {
        reading.moment = 1700000000 + 60LL * i;
        std::string text = compose_kept_reading(reading);
        std::string bytes;
        for (const char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
        const fs::path file = folder / "journal" / (moment_stem(reading.moment) + ".txt");
        std::ofstream(file, std::ios::binary) << bytes;
        fs::last_write_time(file, day_ago);
    }
    return folder;
}

// The program as it starts, on the headless display.
void start_program()
{
    reset_module_variables();
    hInst2 = make_instance(zarkane_resources());
    CardNumber[0] = 1;
}

// Runs step at each iteration in a folder of state.range(0) readings, the
// run at the look given.
template <class Step>
void in_journal_folder(benchmark::State& state, Look look, Step step)
{
    const fs::path folder = folder_of_readings(static_cast<int>(state.range(0)));
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    win::install_display(backend::make_headless_backend(backend::HeadlessClock::Virtual));
    start_program();
    // The journal as the last keep leaves it: its page and index written.
    keep_card_of_the_day();
    for (auto _ : state) {
        if (look != LaterInTheRun) {
            state.PauseTiming();
            if (look == FirstWithoutIndex) fs::remove(JOURNAL_INDEX);
            start_program();
            state.ResumeTiming();
        }
        step();
    }
    fs::current_path(previous);
    fs::remove_all(folder);
}

void BM_JournalDialogListing(benchmark::State& state, Look look)
{
    in_journal_folder(state, look, [] {
        hWnd_sim_dialog = CreateDialogParamA(hInst2, JOURNAL_DIALOG, nullptr, DlgProc, 0);
        journal_cons();
        DestroyWindow(hWnd_sim_dialog);
    });
}

void BM_KeepingOneMore(benchmark::State& state, Look look) { in_journal_folder(state, look, keep_card_of_the_day); }

void BM_FolderListing(benchmark::State& state)
{
    in_journal_folder(state, LaterInTheRun, [] {
        FindData found;
        const long search = find_first("journal/*", &found);
        while (find_next(search, &found) == 0) benchmark::DoNotOptimize(found);
        find_close(search);
    });
}

}  // namespace

// Each at 10,000 kept readings, in milliseconds of the clock.
BENCHMARK_CAPTURE(BM_JournalDialogListing, later_in_the_run, LaterInTheRun)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalDialogListing, first_of_the_run, FirstOfTheRun)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_JournalDialogListing, without_index, FirstWithoutIndex)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_KeepingOneMore, later_in_the_run, LaterInTheRun)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_KeepingOneMore, first_of_the_run, FirstOfTheRun)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_KeepingOneMore, without_index, FirstWithoutIndex)
    ->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FolderListing)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
