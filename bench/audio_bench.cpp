// Sound: from play() to the first sample of the sound in the mixer's output (dummy driver),
// and the synthesis of one narration line.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "backends/sdl_audio.h"
#include "backends/speech.h"
#include "bench_common.h"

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

}  // namespace
