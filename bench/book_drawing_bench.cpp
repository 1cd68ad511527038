// Drawing on the real book, the paths a child takes, at the stage's own size (750 × 1334) and
// in a window twice as dense (1344 × 2392). Each figure is the app's work for the input (the
// tap or the finger move dispatched through the runtime, the handlers that run) plus the frame
// drawn into the window-sized image surface, as the window draws it; the copy to the screen is
// not included. The book runs on the virtual clock with the display drawing at 60 Hz between
// the measured steps. Library loading and the font set are paid once per process, before any
// timing. Counters: median, 99th percentile and maximum of the steps in wall-clock time, and the
// median and 99th percentile in processor time of the thread (`cpu_`), which a busy machine
// does not inflate.
#include <benchmark/benchmark.h>

#include "book_session.h"

namespace {

using benchutil::BookSession;
using benchutil::StepTimer;

struct Steps {
    std::vector<double> wall, cpu;
    void add(const Steps& o) {
        wall.insert(wall.end(), o.wall.begin(), o.wall.end());
        cpu.insert(cpu.end(), o.cpu.begin(), o.cpu.end());
    }
};

void report(benchmark::State& state, const Steps& steps, const char* what) {
    auto w = benchutil::spreadOf(steps.wall), c = benchutil::spreadOf(steps.cpu);
    state.counters["median_ms"] = w.median;
    state.counters["p99_ms"] = w.p99;
    state.counters["max_ms"] = w.max;
    state.counters["cpu_median_ms"] = c.median;
    state.counters["cpu_p99_ms"] = c.p99;
    state.counters[what] = static_cast<double>(steps.wall.size());
}

// Every page turn of the book, from the chapter list (page 1) to the last page: a tap at the
// centre of Next, then the frame that shows the new page. Between turns, 600 ms of the book's
// own life (its set-up delays, tweens and narration starts) is drawn at 60 Hz, untimed.
Steps walk(BookSession& s, benchmark::State& state) {
    Steps turns;
    const int last = s.con()->totalFrames();
    for (int from = s.page(); from < last; ++from) {
        StepTimer t;
        s.h->tap("btnNext");
        s.draw();
        t.stop(turns.wall, turns.cpu);
        if (s.page() != from + 1) {
            state.SkipWithError(("Next on page " + std::to_string(from) + " did not turn the page").c_str());
            return turns;
        }
        s.settle(600);
    }
    return turns;
}

void BM_BookPageTurnsTapNextToNewPageDrawn(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Steps turns;
    for (auto _ : state) {
        state.PauseTiming();
        BookSession s(w, h);
        if (!s.openChapterList()) {
            state.SkipWithError("the chapter list did not open");
            return;
        }
        state.ResumeTiming();
        turns.add(walk(s, state));
    }
    report(state, turns, "turns");
}
BENCHMARK(BM_BookPageTurnsTapNextToNewPageDrawn)
    ->Args({750, 1334})
    ->Args({1344, 2392})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same walk a second time in the same process, after going back to page 1: what the
// renderer kept from the first visit (shadows, pictures, layouts) is reused.
void BM_BookPageTurnsSecondVisit(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Steps turns;
    for (auto _ : state) {
        state.PauseTiming();
        BookSession s(w, h);
        if (!s.openChapterList()) {
            state.SkipWithError("the chapter list did not open");
            return;
        }
        walk(s, state);
        if (!s.openPage(1)) {
            state.SkipWithError("page 1 did not open again");
            return;
        }
        state.ResumeTiming();
        turns.add(walk(s, state));
    }
    report(state, turns, "turns");
}
BENCHMARK(BM_BookPageTurnsSecondVisit)
    ->Args({750, 1334})
    ->Args({1344, 2392})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Tracing on page 13, a writing page: one finger move of a stroke across its canvas (the move
// dispatched, the canvas's new segment added) and the frame drawn. Strokes of 40 moves, 6 stage
// units apart, zigzag over the canvas.
void BM_BookTracingFingerMoveOnPage13(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    BookSession s(w, h);
    if (!s.openChapterList() || !s.openPage(13)) {
        state.SkipWithError("page 13 did not open");
        return;
    }
    auto* canvas = s.h->find("mcCon.mcPage.mcContainer");
    if (!canvas) {
        state.SkipWithError("page 13 has no canvas");
        return;
    }
    const rt::Rect area = canvas->boundsIn(nullptr);
    const rt::Point start{area.x + area.w * 0.3, area.y + area.h * 0.3};
    Steps moves;
    int i = 0, stroke = 0;
    s.h->press(start);
    s.draw();
    for (auto _ : state) {
        ++i;
        rt::Point p{start.x + (i % 40) * 6.0, start.y + (stroke % 8) * 20.0 + ((i % 2) ? 10 : 0)};
        StepTimer t;
        s.h->move(p);
        s.draw();
        t.stop(moves.wall, moves.cpu);
        if (i % 40 == 0) {
            state.PauseTiming();
            s.h->release(p);
            s.settle(32);
            ++stroke;
            s.h->press({start.x, start.y + (stroke % 8) * 20.0});
            s.draw();
            state.ResumeTiming();
        }
    }
    report(state, moves, "moves");
}
BENCHMARK(BM_BookTracingFingerMoveOnPage13)->Args({750, 1334})->Args({1344, 2392})->Unit(benchmark::kMicrosecond);

// A scroll drag on page 46 (a scrolling page of words): one frame of the drag, that is one
// finger move of 12 stage units dispatched to the scroller, 16 ms of the clock, and the frame
// drawn. The drag goes up and down over 30 frames, so the page never hits an end.
void BM_BookScrollDragFrameOnPage46(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    BookSession s(w, h);
    if (!s.openChapterList() || !s.openPage(46)) {
        state.SkipWithError("page 46 did not open");
        return;
    }
    const rt::Point from{375, 900};
    s.h->press(from);
    s.draw();
    Steps frames;
    int i = 0;
    for (auto _ : state) {
        ++i;
        int phase = i % 60;
        double dy = -12.0 * (phase < 30 ? phase : 60 - phase);
        StepTimer t;
        s.h->move({from.x, from.y + dy});
        s.h->advanceMs(16);
        s.draw();
        t.stop(frames.wall, frames.cpu);
    }
    s.h->release(from);
    report(state, frames, "frames");
}
BENCHMARK(BM_BookScrollDragFrameOnPage46)->Args({750, 1334})->Args({1344, 2392})->Unit(benchmark::kMillisecond);

}  // namespace
