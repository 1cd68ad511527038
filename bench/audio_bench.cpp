// Sound: from a tap to the first sample of the sound in the mixer's output (dummy driver), the
// synthesis of one narration line, and the memory held once every sound of the book was heard.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/register_classes.h"
#include "backends/sdl_audio.h"
#include "backends/speech.h"
#include "bench_common.h"
#include "child_run.h"
#include "rt/rt.h"

namespace {

std::atomic<bool> heard{false};

void watchOutput(void*, Uint8* stream, int len) {
    if (heard.load(std::memory_order_relaxed)) return;
    auto* s = reinterpret_cast<int16_t*>(stream);
    for (int i = 0; i < len / 2; ++i)
        if (s[i] != 0) {
            heard.store(true, std::memory_order_release);
            return;
        }
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// play() of a sound already made, to its first non-silent mixed sample.
void BM_TapToFirstMixedSample(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backends::SdlAudio::Options o;
    o.cacheDir = "-";
    backends::SdlAudio audio(rt::Library::load(benchutil::demoLibrary()), o);
    if (!audio.preload("DemoHello")) {
        state.SkipWithError("no sound");
        return;
    }
    Mix_SetPostMix(watchOutput, nullptr);
    for (auto _ : state) {
        audio.stopAll();
        SDL_Delay(30);  // let the silence reach the output first
        heard = false;
        auto t0 = std::chrono::steady_clock::now();
        audio.play("DemoHello");
        while (!heard.load(std::memory_order_acquire)) std::this_thread::yield();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    Mix_SetPostMix(nullptr, nullptr);
}
BENCHMARK(BM_TapToFirstMixedSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SynthesiseNarrationLine(benchmark::State& state) {
    auto& speech = backends::Speech::shared();
    double seconds = 0;
    for (auto _ : state) {
        auto s = speech.synthesise("ur", "اپنی پسند کا انتخاب کیجیے");
        seconds = static_cast<double>(s.samples.size()) / std::max(1, s.sampleRate);
        benchmark::DoNotOptimize(s.samples.data());
    }
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthesiseNarrationLine)->Unit(benchmark::kMillisecond);

// The app on the book with the desktop sound, driven by taps at the centres of its controls.
struct Book {
    std::shared_ptr<backends::SdlAudio> audio;
    std::unique_ptr<rt::Runtime> rt;

    Book() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto library = rt::Library::load(LIBRARY_FILE);
        app::registerClasses(library->classes());
        backends::SdlAudio::Options o;
        o.cacheDir = "-";  // every sound is spoken anew
        audio = std::make_shared<backends::SdlAudio>(library, o);
        rt::RuntimeConfig config;
        config.library = library;
        config.audio = audio;
        rt = std::make_unique<rt::Runtime>(std::move(config));
        rt->startDocument("Tarvel");
        runFor(1000);  // the title screen, as a child first sees it
    }
    rt::DisplayObject* find(const std::string& path) {
        return dynamic_cast<rt::Container&>(*rt->document()).find(path);
    }
    bool tap(const std::string& path) {
        rt::DisplayObject* o = find(path);
        if (!o) return false;
        rt::Rect r = o->boundsIn(nullptr);
        rt::Point c{r.x + r.w / 2, r.y + r.h / 2};
        rt->pointerDown(c);
        rt->pointerUp(c);
        return true;
    }
    // Passes of the loop on the wall clock, as the window's loop runs them.
    void runFor(double ms) {
        auto t0 = std::chrono::steady_clock::now();
        const double base = rt->now();
        while (msSince(t0) < ms) {
            rt->pass(base + msSince(t0));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void goToPage(int page) {
        if (!find("mcPageDialog") || !find("mcPageDialog")->visible()) tap("btnPage");
        rt->advance(150);
        if (auto* field = dynamic_cast<rt::TextField*>(find("mcPageDialog.txtPage")))
            field->setText(std::to_string(page));
        tap("mcPageDialog.btnGo");
    }
};

// A child's first tap on an item of a narrated page, its sound never heard before (each
// repetition takes the next page, and no sound is on disk). The app starts and shows its title
// screen for a second of wall-clock time, is driven to the book on the virtual clock, and then
// for each repetition: the page is entered, the child looks
// for the argument's milliseconds, then taps the item's centre. Measured from the tap to the
// first non-silent sample the mixer puts out: the app's handling of the tap, the loop's passes
// until the sound starts, the speech synthesis when the sound is not made yet, and the mixer's
// buffer. With a look of 0 the tap comes in the same instant the page is entered, so the speech
// is always in the way. longest_frame_call_ms is the longest the frame thread spent in one call
// (the tap's handling or one pass) between the tap and the sound: what a frame waited.
void BM_FirstTapOnNeverHeardItem_SpeechIncluded(benchmark::State& state) {
    const double lookMs = static_cast<double>(state.range(0));
    Book book;
    if (!book.tap("btnPlay")) {
        state.SkipWithError("no title screen");
        return;
    }
    book.rt->advance(300);
    book.tap("mcSelectionForChildren.mcSelection2");
    book.rt->advance(100);
    Mix_SetPostMix(watchOutput, nullptr);
    static int page = 4;  // shared by the arguments, so every tap is on a sound never heard
    double worst = 0, longestCall = 0;
    for (auto _ : state) {
        std::string item;
        for (; page < 173 && item.empty(); ++page) {
            book.goToPage(page);
            book.runFor(lookMs);
            if (book.find("mcCon.clip.mcBtnCon.btn1")) item = "mcCon.clip.mcBtnCon.btn1";
        }
        if (item.empty()) {
            state.SkipWithError("no narrated page left");
            break;
        }
        heard = false;
        auto t0 = std::chrono::steady_clock::now();
        const double base = book.rt->now();
        book.tap(item);
        longestCall = std::max(longestCall, msSince(t0));
        while (!heard.load(std::memory_order_acquire) && msSince(t0) < 2000) {
            auto p0 = std::chrono::steady_clock::now();
            book.rt->pass(base + msSince(t0));
            longestCall = std::max(longestCall, msSince(p0));
            std::this_thread::yield();
        }
        double ms = msSince(t0);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        book.rt->audio().stopAll();
    }
    Mix_SetPostMix(nullptr, nullptr);
    state.counters["worst_ms"] = worst;
    state.counters["longest_frame_call_ms"] = longestCall;
}
BENCHMARK(BM_FirstTapOnNeverHeardItem_SpeechIncluded)
    ->Arg(400)
    ->Arg(0)
    ->ArgName("look_ms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Memory once every sound of the book has been heard, in a fresh process each time (the hearer
// in memory/hear_all_sounds.cpp): the book's library loaded and the mixer open, then each of its
// sounds made (spoken anew, no disk cache), started and stopped, one after another. Reports the
// resident memory of that whole process, library included.
void BM_MemoryAfterEveryBookSoundHeard_FreshProcess(benchmark::State& state) {
    benchutil::reportChildMemory(state, {HEARER_BINARY, LIBRARY_FILE},
                                 {{"rss_loaded_kb", "rss_after_load_MB"},
                                  {"rss_heard_kb", "rss_after_every_sound_MB"},
                                  {"hwm_kb", "peak_rss_MB"}},
                                 {{"sounds", "sounds"}});
}
BENCHMARK(BM_MemoryAfterEveryBookSoundHeard_FreshProcess)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
