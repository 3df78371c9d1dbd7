// How long the default deck maker takes to write the whole deck (the 78 card
// pictures, their report copies and the two report pictures), run as the
// user runs it. The goal: under a second.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

double children_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_WriteWholeDeck(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("zq-deck-bench-" + std::to_string(getpid()));
    const std::string command = std::string("\"") + ZQ_DECK_MAKER + "\" \"" + folder.string() + "\"";
    const double cpu_before = children_cpu_seconds();
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the deck maker failed");
            break;
        }
    }
    // The work is the child's: its processor time per deck, beside the wall clock.
    state.counters["deck_cpu_s"] =
        benchmark::Counter(children_cpu_seconds() - cpu_before, benchmark::Counter::kAvgIterations);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(BM_WriteWholeDeck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
