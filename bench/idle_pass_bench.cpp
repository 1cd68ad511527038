// What the loop does at each wake on a book page left alone: one pass at a tick time (delays,
// tweens, steppers, the tick over the whole stage with nothing moving but the bookmark's
// enter-frame check) and the wake query after it. No drawing: nothing changed.
#include <benchmark/benchmark.h>

#include "app/register_classes.h"
#include "bench_common.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"

namespace {

void BM_IdlePassOnABookPage(benchmark::State& state) {
    std::string document;
    const std::string path = benchutil::libraryForColdStart(document);
    if (document != "Tarvel") {
        state.SkipWithError("the book's library is not built");
        return;
    }
    auto library = rt::Library::load(path);
    app::registerClasses(library->classes());
    rt::testing::Harness h({.library = library, .registerClasses = &app::registerClasses});
    h.start("Tarvel");
    h.advanceMs(200);
    h.tap("btnPlay");
    h.advanceMs(300);
    h.tap("mcSelectionForChildren.mcSelection2");
    h.advanceMs(100);
    h.tap("btnPage");
    h.advanceMs(150);
    if (auto* field = h.findAs<rt::TextField>("mcPageDialog.txtPage")) field->setText("4");
    h.tap("mcPageDialog.btnGo");
    h.advanceMs(3000);
    for (auto _ : state) {
        h.rt().pass(h.rt().nextDue());
        benchmark::DoNotOptimize(h.rt().nextWake());
    }
}
BENCHMARK(BM_IdlePassOnABookPage)->Unit(benchmark::kMicrosecond);

}  // namespace
