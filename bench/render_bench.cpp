// Drawing: a full page of buttons, and one finger move on a writing canvas.
#include <benchmark/benchmark.h>

#include "backends/renderer.h"
#include "bench_common.h"
#include "rt/rt.h"

namespace {

const char* const kLabels[] = {"الف", "بے", "پے", "تے", "ٹے", "ثے", "جیم", "چے", "حے", "خے"};

// The ten labels repeat through i % 10, so 40 buttons show each label four times.
std::shared_ptr<rt::Button> urduButton(int i) {
    auto face = std::make_shared<rt::Container>();
    auto bg = std::make_shared<rt::Shape>();
    bg->graphics().beginFill(0xFFE8A3);
    bg->graphics().lineStyle(3, 0x7A5C00);
    bg->graphics().drawRoundRect(0, 0, 160, 110, 20);
    bg->graphics().endFill();
    face->addChild(bg);
    auto label = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.font = rt::FontRole::Urdu;
    f.size = 40;
    f.align = rt::TextAlign::Center;
    f.width = 160;
    f.height = 110;
    label->setFormat(f);
    label->setText(kLabels[i % 10]);
    face->addChild(label);
    auto b = std::make_shared<rt::Button>();
    // Up, over and down share one face, so a state change shows the same picture; the hit area is
    // the background shape alone, without the label.
    b->setStates(face, face, face, bg);
    // Four columns, filled row by row: i = 39 lands in column 3, row 9, at x = 570, y = 1165.
    b->setPosition(15 + (i % 4) * 185, 40 + (i / 4) * 125);
    return b;
}

void BM_FullRedrawOf40UrduButtons(benchmark::State& state) {
    rt::Runtime rt(rt::RuntimeConfig{});
    for (int i = 0; i < 40; ++i) rt.stage().addChild(urduButton(i));
    backends::Renderer renderer;
    benchutil::StageSurface out;
    renderer.draw(out.cr, rt.stage());  // layouts built once, as after the page's first frame
    for (auto _ : state) {
        out.clear();
        renderer.draw(out.cr, rt.stage());
        // Completes any pending cairo drawing inside the timed loop, so its cost counts.
        cairo_surface_flush(out.surface);
    }
}
BENCHMARK(BM_FullRedrawOf40UrduButtons)->Unit(benchmark::kMillisecond);

void BM_OneFingerMoveOnCanvas(benchmark::State& state) {
    rt::Runtime rt(rt::RuntimeConfig{});
    auto canvas = std::make_shared<rt::Shape>();
    rt.stage().addChild(canvas);
    backends::Renderer renderer;
    benchutil::StageSurface out;
    int n = 0;
    // Rebuilds a 400-segment stroke and draws it once, leaving n at 400 so that the next move
    // continues the same sequence of points.
    auto restart = [&] {
        canvas->graphics().clear();
        canvas->graphics().lineStyle(18, 0x222222);
        canvas->graphics().moveTo(100, 300);
        // The remainders keep x in 100..649 and y in 300..999; at n = 79, x wraps to 103.
        for (n = 0; n < 400; ++n) canvas->graphics().lineTo(100 + (n * 7) % 550, 300 + (n * 13) % 700);
        renderer.draw(out.cr, rt.stage());
    };
    restart();
    for (auto _ : state) {
        // The stroke is not cleared between moves, so it grows by one segment per iteration.
        canvas->graphics().lineTo(100 + (n * 7) % 550, 300 + (n * 13) % 700);
        ++n;
        out.clear();
        renderer.draw(out.cr, rt.stage());
        cairo_surface_flush(out.surface);
        // Bounds the stroke's length: n goes from 400 to 3001, so a restart comes after 2601
        // moves, with the timer paused to leave the rebuild out.
        if (n > 3000) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["commands_per_move"] = benchmark::Counter(
        static_cast<double>(renderer.stats().shapeCommands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneFingerMoveOnCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
