// Cold start, two ways.
// BM_ColdStartInProcess_LoadToFirstDrawnFrame: in this process, load the library, register the
// classes, build the runtime, start the document, run its first tick and draw once (the font
// set is already loaded after the first iteration).
// BM_ColdStartFreshProcess_ToFirstFrameWithContent: the app binary as a fresh process, headless
// (dummy video and audio drivers), from the spawn to the moment its first frame was drawn
// (`--quit-after-draws 1` makes it report that moment and end); the title screen is that frame.
// `whole_process_s` adds the process's teardown.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>

#include "app/register_classes.h"
#include "backends/renderer.h"
#include "bench_common.h"
#include "child_run.h"
#include "rt/rt.h"

namespace {

void BM_ColdStartInProcess_LoadToFirstDrawnFrame(benchmark::State& state) {
    std::string document;
    const std::string path = benchutil::libraryForColdStart(document);
    state.SetLabel(document);
    for (auto _ : state) {
        auto library = rt::Library::load(path);
        app::registerClasses(library->classes());
        rt::RuntimeConfig config;
        config.library = library;
        rt::Runtime rt(std::move(config));
        rt.startDocument(document);
        rt.advanceFrames(1);
        backends::Renderer renderer;
        benchutil::StageSurface out;
        out.clear();
        renderer.draw(out.cr, rt.stage());
        cairo_surface_flush(out.surface);
    }
}
BENCHMARK(BM_ColdStartInProcess_LoadToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

double monotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void BM_ColdStartFreshProcess_ToFirstFrameWithContent(benchmark::State& state) {
    std::string document;
    const std::string library = benchutil::libraryForColdStart(document);
    if (document != "Tarvel") {
        state.SkipWithError("the book's library is not built");
        return;
    }
    // A scratch home, so every launch starts as a first launch and nothing of the user's is touched.
    const auto home = std::filesystem::temp_directory_path() / ("tovrika-startup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double wholeProcess = 0;
    for (auto _ : state) {
        const double start = monotonicSeconds();
        benchutil::ChildResult r = benchutil::runChild({APP_BINARY, "--library", library, "--quit-after-draws", "1"});
        const double end = monotonicSeconds();
        const double drawn = benchutil::field(r.out, "drawn_at_monotonic_ns");
        if (r.status != 0 || drawn < 0) {
            state.SkipWithError("the app did not start and draw");
            break;
        }
        state.SetIterationTime(drawn * 1e-9 - start);
        wholeProcess += end - start;
    }
    state.counters["whole_process_s"] = benchmark::Counter(wholeProcess, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ColdStartFreshProcess_ToFirstFrameWithContent)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
