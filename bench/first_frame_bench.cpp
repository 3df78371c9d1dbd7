// The start of the program on a real X display: exec to the first frame of
// the main window, against a bare SDL2 program that opens a 1024 x 768 window
// surface and fills it (bench/first_frame/reference.cpp), run alternately;
// and what the launcher adds to a start when nothing is missing.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/first_frame_bench
//
// A probe loaded into each program (bench/first_frame/frame_probe.cpp) ends
// it right after its first frame reached the X server.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    std::vector<std::string> argv;
    std::vector<std::string> env;  // added to the bench's own environment
    fs::path folder;
};

// Milliseconds from exec to the program's exit after its first frame; negative on failure.
double time_to_first_frame(const Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(run.folder.c_str()) != 0) _exit(120);
        for (const std::string& e : run.env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : run.argv) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(121);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A working folder prepared once by the launcher, so that later starts find nothing missing.
const fs::path& working_folder()
{
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("qz-first-frame-" + std::to_string(getpid()));
        fs::create_directories(f);
        const std::string command = std::string("ZQ_PROGRAM=") + ZQ_PROGRAM_PATH + " ZQ_DECK=" + ZQ_DECK_PATH +
                                    " ZQ_SPREADS=" + ZQ_SPREADS_PATH + " " + ZQ_LAUNCHER_PATH +
                                    " --prepare-only --workdir " + f.string();
        if (std::system(command.c_str()) != 0) return fs::path();
        return f;
    }();
    return folder;
}

void BM_FirstFrame(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    const fs::path folder = working_folder();
    if (folder.empty()) {
        state.SkipWithError("the launcher could not prepare a working folder");
        return;
    }
    const std::vector<std::string> env{std::string("LD_PRELOAD=") + ZQ_PROBE_PATH, "SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> launcher_env = env;
    launcher_env.push_back(std::string("ZQ_PROGRAM=") + ZQ_PROGRAM_PATH);
    launcher_env.push_back(std::string("ZQ_DECK=") + ZQ_DECK_PATH);
    launcher_env.push_back(std::string("ZQ_SPREADS=") + ZQ_SPREADS_PATH);
    const Run reference{{ZQ_REFERENCE_PATH}, env, folder};
    const Run program{{ZQ_PROGRAM_PATH}, env, folder};
    const Run launched{{ZQ_LAUNCHER_PATH, "--workdir", folder.string()}, launcher_env, folder};

    std::vector<double> reference_ms, program_ms, launched_ms;
    for (auto _ : state) {
        for (const auto& [run, times] : {std::pair{&reference, &reference_ms}, std::pair{&program, &program_ms},
                                         std::pair{&launched, &launched_ms}}) {
            const double ms = time_to_first_frame(*run);
            if (ms < 0) {
                state.SkipWithError(("no first frame from " + run->argv[0]).c_str());
                return;
            }
            times->push_back(ms);
        }
    }
    const double ref = median(reference_ms);
    const double prog = median(program_ms);
    state.counters["reference_ms"] = ref;
    state.counters["program_ms"] = prog;
    state.counters["ratio"] = ref > 0 ? prog / ref : 0;
    state.counters["launcher_ms"] = median(launched_ms) - prog;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_FirstFrame)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
