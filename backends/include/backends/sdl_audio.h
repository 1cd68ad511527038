#pragma once
// Sound through SDL2_mixer: a sound asset plays its recorded file when the library has one,
// otherwise its script spoken by espeak-ng. Sounds are made on a worker thread, never on the
// caller's: ahead of need when prepared, at once when played (the voice then starts as soon as
// it is made). They are kept as they are made, mono at the voice's rate, which is also the
// mixer's, in a bounded cache in memory (least recently played released first) and in a disk
// cache. Many voices at once. The device is released after a stretch of silence and opened again
// when something is prepared or played. When no device opens, the dummy driver keeps the app
// going in silence.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio.h"
#include "rt/library.h"

namespace backends {

class SdlAudio : public rt::Audio {
public:
    struct Options {
        int frequency = 22050;   // the voice's own rate: voices play with no conversion
        int bufferFrames = 256;  // 11.6 ms at the voice's rate: small, so a tap is heard at once
        int channels = 32;
        // Folder of synthesised voices; empty: $XDG_CACHE_HOME/tovrika (or ~/.cache/tovrika);
        // "-": no disk cache.
        std::string cacheDir;
        size_t cacheBytes = 8u << 20;        // samples kept in memory (about three minutes of voice)
        double releaseDeviceAfterMs = 5000;  // silence after which the device is closed
    };
    explicit SdlAudio(std::shared_ptr<rt::Library> library);
    SdlAudio(std::shared_ptr<rt::Library> library, Options options);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Never waits for a sound to be made: one not made yet counts as playing and starts when
    // the worker has made it.
    rt::ChannelId play(const std::string& asset) override;
    void stop(rt::ChannelId channel) override;
    void stopAll() override;
    bool isPlaying(rt::ChannelId channel) const override;
    void update() override;
    void prepare(const std::string& asset) override;

    // Whether a device (possibly the dummy one) could be opened.
    bool open() const;
    // Whether the device is open now (it is closed while nothing has sounded for a while).
    bool deviceOpen() const;
    // The audio driver in use ("dummy" after the fallback).
    std::string driver() const;
    // Makes the asset without playing it, waiting for the worker; false if it has no sound.
    bool preload(const std::string& asset);
    // Waits until the worker has made everything asked of it.
    void waitForWorker();
    // The samples the asset plays (mono, at the mixer's rate), made first if needed; empty if
    // it has no sound.
    std::vector<int16_t> samples(const std::string& asset);

    struct CacheStats {
        size_t sounds = 0;  // kept in memory now
        size_t bytes = 0;   // their samples
        size_t made = 0;    // sounds made (spoken, read back or decoded) since the start
    };
    CacheStats cacheStats() const;

    static std::string defaultCacheDir();

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace backends
