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
    benchutil::reportChildMemory(state, {WALKER_BINARY, library},
                                 {{"rss_loaded_kb", "rss_after_load_MB"},
                                  {"rss_walked_kb", "rss_after_walk_MB"},
                                  {"hwm_kb", "peak_rss_MB"},
                                  {"rss_without_renderer_kb", "rss_without_renderer_MB"}},
                                 {{"pages", "last_page"}});
}
BENCHMARK(BM_MemoryAfterWalkOfAllPages_FreshProcess)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
