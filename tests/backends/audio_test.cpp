// Speech and sound: digits the voice would drop, synthesis, and the mixer's channels on the
// dummy driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "backends/sdl_audio.h"
#include "backends/speech.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

TEST(Speech, UrduAndArabicIndicDigitsBecomeAscii) {
    EXPECT_EQ(backends::Speech::asciiDigits("صفحہ ۱۲۳"), "صفحہ 123");
    EXPECT_EQ(backends::Speech::asciiDigits("٠١٢٣٤٥٦٧٨٩"), "0123456789");
    EXPECT_EQ(backends::Speech::asciiDigits("۰۹ and 7"), "09 and 7");
    EXPECT_EQ(backends::Speech::asciiDigits("یہ"), "یہ");  // letters sharing the lead byte stay
}

TEST(Speech, SpeaksUrduAndHindi) {
    auto& speech = backends::Speech::shared();
    ASSERT_TRUE(speech.available());
    for (auto [lang, script] : {std::pair{"ur", "السلام علیکم"}, std::pair{"hi", "नमस्ते"}}) {
        auto s = speech.synthesise(lang, script);
        EXPECT_GT(s.sampleRate, 8000) << lang;
        EXPECT_GT(s.samples.size(), static_cast<size_t>(s.sampleRate) / 4) << lang;  // a quarter second or more
        EXPECT_TRUE(std::any_of(s.samples.begin(), s.samples.end(), [](int16_t v) { return std::abs(v) > 1000; }));
    }
    // Digits are spoken: the number makes the utterance longer.
    auto without = speech.synthesise("ur", "صفحہ");
    auto with = speech.synthesise("ur", "صفحہ ۱۲۳");
    EXPECT_GT(with.samples.size(), without.samples.size() + static_cast<size_t>(with.sampleRate) / 4);
}

namespace {

std::shared_ptr<rt::Library> soundLibrary(const std::string& dir) {
    return rt::Library::parse(R"({"format":"tovrika-library","version":1,"symbols":[],"sounds":[
        {"name":"hello","script":"السلام علیکم","lang":"ur"},
        {"name":"namaste","script":"नमस्ते","lang":"hi"},
        {"name":"recorded","script":"","file":"beep.wav"},
        {"name":"recordedVoice","script":"नमस्ते दुनिया","lang":"hi","file":"beep.wav"},
        {"name":"lostRecording","script":"नमस्ते दुनिया","lang":"hi","file":"missing.wav"},
        {"name":"silent","script":""}]})",
                              "test", dir);
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A recorded file: half a second of a square wave.
        backends::Speech16 s;
        s.sampleRate = 22050;
        for (int i = 0; i < 11025; ++i) s.samples.push_back((i / 50) % 2 ? 8000 : -8000);
        auto wav = backends::wavFile(s);
        FILE* f = std::fopen((dir_ / "beep.wav").c_str(), "wb");
        std::fwrite(wav.data(), 1, wav.size(), f);
        std::fclose(f);
    }
    // Whether the mixer puts out a non-silent sample before long (the dummy device mixes in real
    // time; the bound is only there so a fault ends the test).
    static bool heardSoon() {
        static std::atomic<bool> heard;
        heard = false;
        Mix_SetPostMix(
            [](void*, Uint8* stream, int len) {
                auto* s = reinterpret_cast<int16_t*>(stream);
                for (int i = 0; i < len / 2; ++i)
                    if (s[i]) heard = true;
            },
            nullptr);
        for (int i = 0; i < 500 && !heard; ++i) SDL_Delay(10);
        Mix_SetPostMix(nullptr, nullptr);
        return heard;
    }
    // One folder per test: CTest runs the tests of this suite side by side.
    betest::ScratchDir dir_{std::string("audio-test-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

}  // namespace

TEST_F(MixerTest, PlaysVoicesAndFilesOnSeparateChannels) {
    backends::SdlAudio::Options o;
    o.cacheDir = (dir_ / "cache").string();
    backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
    ASSERT_TRUE(audio.open());
    rt::ChannelId a = audio.play("hello");
    rt::ChannelId b = audio.play("recorded");
    rt::ChannelId c = audio.play("namaste");
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(c, 0u);
    EXPECT_TRUE(audio.isPlaying(a) && audio.isPlaying(b) && audio.isPlaying(c));
    audio.stop(b);
    EXPECT_FALSE(audio.isPlaying(b));
    EXPECT_TRUE(audio.isPlaying(a));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(a) || audio.isPlaying(c));
    EXPECT_EQ(audio.play("no such sound"), 0u);
    EXPECT_EQ(audio.play("silent"), 0u);
    // The synthesised voices were kept on disk for the next launch (stopping a voice does not
    // stop its making).
    audio.waitForWorker();
    size_t cached = 0;
    for (auto& e : fs::directory_iterator(dir_ / "cache")) cached += e.path().extension() == ".wav";
    EXPECT_EQ(cached, 2u);
}

TEST_F(MixerTest, ManyVoicesAtOnceAndFinishedOnesAreForgotten) {
    backends::SdlAudio::Options o;
    o.cacheDir = "-";
    backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
    std::vector<rt::ChannelId> ids;
    for (int i = 0; i < 16; ++i) ids.push_back(audio.play("recorded"));
    for (auto id : ids) EXPECT_TRUE(audio.isPlaying(id));
    // The dummy device consumes samples in real time; the half-second file ends.
    for (int i = 0; i < 200 && audio.isPlaying(ids.back()); ++i) {
        SDL_Delay(10);
        audio.update();
    }
    for (auto id : ids) EXPECT_FALSE(audio.isPlaying(id));
    audio.stop(ids.front());  // stopping an ended voice is harmless
    EXPECT_NE(audio.play("recorded"), 0u);
}

TEST_F(MixerTest, ARecordedFileReplacesTheVoiceAndAMissingOneFallsBackToIt) {
    backends::SdlAudio::Options o;
    o.cacheDir = (dir_ / "cache").string();
    backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
    auto voicesMade = [&] {
        size_t n = 0;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dir_ / "cache", ec)) n += e.path().extension() == ".wav";
        return n;
    };
    ASSERT_TRUE(audio.preload("recordedVoice"));
    EXPECT_EQ(voicesMade(), 0u) << "a sound with a recording was synthesised";
    ASSERT_TRUE(audio.preload("lostRecording"));
    EXPECT_EQ(voicesMade(), 1u);
}

TEST_F(MixerTest, WithoutAnOutputDeviceItFallsBackToTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    {
        backends::SdlAudio::Options o;
        o.cacheDir = "-";
        backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
        EXPECT_TRUE(audio.open());
        EXPECT_EQ(audio.driver(), "dummy");
        rt::ChannelId id = audio.play("recorded");
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(audio.isPlaying(id));
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the fallback overrides the driver for the whole process
}

// espeak-ng varies its voice a little from one utterance to the next, so the voice made on the
// worker is held against the file it kept and against a fresh utterance's rate and length.
TEST_F(MixerTest, SpeechMadeOnTheWorkerIsTheVoiceAsSpokenAndAsReadBack) {
    backends::SdlAudio::Options o;
    o.cacheDir = (dir_ / "cache").string();
    auto spoken = backends::Speech::shared().synthesise("hi", "नमस्ते");
    ASSERT_EQ(spoken.sampleRate, o.frequency) << "the mixer runs at the voice's own rate";
    std::vector<int16_t> made;
    {
        backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
        made = audio.samples("namaste");
        EXPECT_EQ(audio.cacheStats().bytes, made.size() * 2) << "kept at its own size";
        audio.waitForWorker();
    }
    EXPECT_NEAR(static_cast<double>(made.size()), static_cast<double>(spoken.samples.size()),
                spoken.samples.size() * 0.05);
    EXPECT_TRUE(std::any_of(made.begin(), made.end(), [](int16_t v) { return std::abs(v) > 1000; }));
    ASSERT_FALSE(made.empty());
    EXPECT_NE(made.front(), 0) << "the silence the voice opens with is cut";
    // The file kept for the next launch holds exactly what plays, and is read back unchanged.
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir_ / "cache")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    backends::Speech16 kept{o.frequency, made};
    EXPECT_EQ(bytes, backends::wavFile(kept));
    backends::SdlAudio nextLaunch(soundLibrary(dir_.path().string()), o);
    EXPECT_EQ(nextLaunch.samples("namaste"), made);
    // A mixer at another rate gets the voice resampled to its own.
    o.frequency = 44100;
    o.cacheDir = "-";
    backends::SdlAudio faster(soundLibrary(dir_.path().string()), o);
    EXPECT_NEAR(static_cast<double>(faster.samples("namaste").size()), 2.0 * spoken.samples.size(),
                spoken.samples.size() * 0.1);
}

TEST_F(MixerTest, SoundsReleasedFromTheCacheAreMadeAgainWhenPlayed) {
    backends::SdlAudio::Options o;
    o.cacheDir = "-";
    o.cacheBytes = 1;  // room for the newest sound only
    backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
    ASSERT_TRUE(audio.preload("hello"));
    ASSERT_TRUE(audio.preload("namaste"));
    EXPECT_EQ(audio.cacheStats().sounds, 1u);
    EXPECT_EQ(audio.cacheStats().made, 2u);
    // "hello" was released; playing it makes it again, and it is heard.
    rt::ChannelId id = audio.play("hello");
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio.isPlaying(id)) << "a voice being made counts as playing";
    audio.waitForWorker();
    EXPECT_EQ(audio.cacheStats().made, 3u);
    EXPECT_TRUE(heardSoon());
    // A sound that plays is never released under it, even past the budget.
    ASSERT_TRUE(audio.preload("namaste"));
    EXPECT_EQ(audio.cacheStats().sounds, 2u);
    EXPECT_TRUE(audio.isPlaying(id));
    audio.stopAll();
    ASSERT_TRUE(audio.preload("recorded"));
    EXPECT_EQ(audio.cacheStats().sounds, 1u);
}

TEST_F(MixerTest, TheDeviceIsReleasedInSilenceAndOpenedAgainAheadOfTheNextSound) {
    backends::SdlAudio::Options o;
    o.cacheDir = "-";
    o.releaseDeviceAfterMs = 0;
    backends::SdlAudio audio(soundLibrary(dir_.path().string()), o);
    ASSERT_TRUE(audio.deviceOpen());
    rt::ChannelId id = audio.play("recorded");
    audio.waitForWorker();
    audio.update();
    EXPECT_TRUE(audio.isPlaying(id));
    EXPECT_TRUE(audio.deviceOpen()) << "released while a voice sounds";
    audio.stopAll();
    audio.update();
    EXPECT_FALSE(audio.deviceOpen()) << "kept while nothing sounds";
    // A sound played now waits for the device, then is heard.
    id = audio.play("recorded");
    EXPECT_TRUE(audio.isPlaying(id));
    audio.waitForWorker();
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_TRUE(heardSoon());
    audio.stopAll();
    audio.update();
    ASSERT_FALSE(audio.deviceOpen());
    // A page's sounds readied ahead of need open it too, and nothing plays.
    audio.prepare("hello");
    audio.waitForWorker();
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.cacheStats().made, 2u);
}
