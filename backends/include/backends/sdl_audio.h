#pragma once
// Sound through SDL2_mixer: a sound asset plays its recorded file when the library has one,
// otherwise its script spoken by espeak-ng (made on first use, kept in memory and in a disk
// cache). Many voices at once; when no device opens, the dummy driver keeps the app going
// in silence.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio.h"
#include "rt/library.h"

struct Mix_Chunk;

namespace backends {

class SdlAudio : public rt::Audio {
public:
    struct Options {
        int frequency = 44100;
        int bufferFrames = 512;  // small, so a tap is heard at once
        int channels = 32;
        // Folder of synthesised voices; empty: $XDG_CACHE_HOME/tovrika (or ~/.cache/tovrika);
        // "-": no disk cache.
        std::string cacheDir;
    };
    explicit SdlAudio(std::shared_ptr<rt::Library> library);
    SdlAudio(std::shared_ptr<rt::Library> library, Options options);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    rt::ChannelId play(const std::string& asset) override;
    void stop(rt::ChannelId channel) override;
    void stopAll() override;
    bool isPlaying(rt::ChannelId channel) const override;
    void update() override;

    // Whether a device (possibly the dummy one) is open.
    bool open() const { return open_; }
    // The audio driver in use ("dummy" after the fallback).
    std::string driver() const;
    // Decodes or synthesises the asset without playing it; false if it has no sound.
    bool preload(const std::string& asset);

    static std::string defaultCacheDir();

private:
    Mix_Chunk* chunkFor(const std::string& asset);
    Mix_Chunk* synthesise(const rt::SoundAsset& sound);

    std::shared_ptr<rt::Library> library_;
    Options options_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: the asset has no sound
    std::map<rt::ChannelId, int> channels_;
    std::vector<rt::ChannelId> owners_;          // by mixer channel
    rt::ChannelId next_ = 1;
};

}  // namespace backends
