// Memory after a walk of every page of the book, in a fresh process each time (the walker in
// memory/walk_all_pages.cpp): resident memory after the library load, after the walk, and the
// peak. Audio is recorded, not played, so no sound data is included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench_common.h"
#include "child_run.h"

namespace {

void BM_MemoryAfterWalkOfAllPages_FreshProcess(benchmark::State& state) {
    std::string document;
    const std::string library = benchutil::libraryForColdStart(document);
    if (document != "Tarvel") {
        state.SkipWithError("the book's library is not built");
        return;
    }
    double loaded = 0, walked = 0, peak = 0, withoutRenderer = 0, pages = 0;
    for (auto _ : state) {
        benchutil::ChildResult r = benchutil::runChild({WALKER_BINARY, library});
        if (r.status != 0) {
            state.SkipWithError("the walker failed");
            return;
        }
        loaded = benchutil::field(r.out, "rss_loaded_kb");
        walked = benchutil::field(r.out, "rss_walked_kb");
        peak = benchutil::field(r.out, "hwm_kb");
        withoutRenderer = benchutil::field(r.out, "rss_without_renderer_kb");
        pages = benchutil::field(r.out, "pages");
    }
    state.counters["rss_after_load_MB"] = loaded / 1024;
    state.counters["rss_after_walk_MB"] = walked / 1024;
    state.counters["peak_rss_MB"] = peak / 1024;
    state.counters["rss_without_renderer_MB"] = withoutRenderer / 1024;
    state.counters["last_page"] = pages;
}
BENCHMARK(BM_MemoryAfterWalkOfAllPages_FreshProcess)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
