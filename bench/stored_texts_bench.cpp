// Reading and writing a spread file, and loading the settings file: both run
// on every listing of the spread picker and at every start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "settings/settings_file.h"
#include "spreads/spread_file.h"

namespace {
// Runs the benchmark in a temporary working folder of its own.
class WorkingFolder {
public:
    WorkingFolder()
    {
        char name[] = "/tmp/zq-bench-XXXXXX";
        m_folder = mkdtemp(name);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }
    ~WorkingFolder()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

void fill_spread()
{
    std::strcpy(title, "The Celtic Cross of the Benchmark");
    NumCards = 10;
    for (int i = 0; i < MAX_POSITIONS; i++) {
        CardRect[i] = {100 * i - 50, 40 * i, 0, 0};
        horizontal[i] = i % 2;
        // Long meanings of ordinary text: the file is about as large as a spread file gets.
        pm[i][0] = '\0';
        while (std::strlen(pm[i]) < 420)
            std::strcat(pm[i], "What lies beneath the question, the hopes and fears of the querent. ");
    }
}

void SpreadFileWriteAndRead(benchmark::State& state)
{
    WorkingFolder folder;
    fill_spread();
    std::strcpy(SpreadFilename, "Bench.ZKS");
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_spread_file(SpreadFilename));
        benchmark::DoNotOptimize(get_spread_data(SpreadFilename));
        benchmark::DoNotOptimize(get_card_pm(9));
    }
}
BENCHMARK(SpreadFileWriteAndRead)->Unit(benchmark::kMicrosecond);

void SpreadTitleForThePicker(benchmark::State& state)
{
    WorkingFolder folder;
    fill_spread();
    write_spread_file("Bench.ZKS");
    for (auto _ : state)
        benchmark::DoNotOptimize(get_spread_name("Bench.ZKS"));
}
BENCHMARK(SpreadTitleForThePicker)->Unit(benchmark::kMicrosecond);

void SettingsLoad(benchmark::State& state)
{
    WorkingFolder folder;
    for (auto _ : state) {
        GetIniData();
        TerminateIniFile();
    }
}
BENCHMARK(SettingsLoad)->Unit(benchmark::kMicrosecond);
}  // namespace
