// Idle: the real app as a fresh process, left alone on its title screen: headless (dummy video
// driver; argument 0) or in a window on the X server named by $DISPLAY (argument 1, skipped
// without one), the audio on the dummy driver either way. After a settling time (start-up, the way to the title screen,
// and the sound device's release after its stretch of silence), the CPU time of its threads and their wake-ups (context
// switches) are read from /proc over a window of wall time. Nothing is tapped, so nothing moves or sounds once the
// title screen is up. cpu_percent_of_core comes from the scheduler's nanosecond counts; cpu_percent_from_ticks from the
// kernel's 10 ms clock ticks (it also counts threads that ended in the window).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "process_probe.h"

extern char** environ;

namespace {

constexpr double kSettleSeconds = 8;   // start-up, the title screen, the device let go
constexpr double kWindowSeconds = 10;  // the idle stretch that is measured

void BM_IdleAppCpuAndWakeups(benchmark::State& state) {
#ifndef APP_BINARY
    state.SkipWithError("built without the app");
    return;
#else
    const bool x11 = state.range(0) == 1;
    const char* display = std::getenv("DISPLAY");
    if (x11 && !(display && *display)) {
        state.SkipWithError("no X server: set DISPLAY");
        return;
    }
    const std::string cache =
        (std::filesystem::temp_directory_path() / ("idle-bench-" + std::to_string(getpid()))).string();
    std::vector<std::string> env = {x11 ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                    "XDG_CACHE_HOME=" + cache};
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) && v.rfind("SDL_AUDIODRIVER=", 0) && v.rfind("XDG_CACHE_HOME=", 0))
            env.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string quit = std::to_string(static_cast<int>((kSettleSeconds + kWindowSeconds + 5) * 1000));
    std::vector<std::string> args = {APP_BINARY, "--quit-after", quit};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    double cpuPercent = 0, tickPercent = 0, wakeups = 0, threads = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start the app");
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        auto t0 = std::chrono::steady_clock::now();
        benchutil::ProcessSample a = benchutil::sampleProcess(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(kWindowSeconds));
        benchutil::ProcessSample b = benchutil::sampleProcess(pid);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        benchutil::ProcessDelta d = benchutil::between(a, b);
        cpuPercent = 100.0 * d.runSeconds / wall;
        tickPercent = 100.0 * (b.cpuSeconds - a.cpuSeconds) / wall;
        wakeups = static_cast<double>(d.switches) / wall;
        threads = static_cast<double>(b.threads.size());
        state.SetIterationTime(wall);
    }
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
    state.counters["cpu_percent_of_core"] = cpuPercent;
    state.counters["cpu_percent_from_ticks"] = tickPercent;
    state.counters["wakeups_per_s"] = wakeups;
    state.counters["threads"] = threads;
#endif
}
BENCHMARK(BM_IdleAppCpuAndWakeups)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("x11")
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
