// Cold start: load the library, build the runtime, start the document, run its first frame
// and draw it once.
#include <benchmark/benchmark.h>

#include "backends/renderer.h"
#include "bench_common.h"
#include "register_classes.h"
#include "rt/rt.h"

namespace {

void BM_ColdStartToFirstDrawnFrame(benchmark::State& state) {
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
BENCHMARK(BM_ColdStartToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
