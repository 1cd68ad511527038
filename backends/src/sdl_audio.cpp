#include "backends/sdl_audio.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/speech.h"
#include "voice_disk_cache.h"

namespace backends {

namespace fs = std::filesystem;

namespace {

// Prepared sounds beyond this many waiting are the oldest asks, of pages long left.
constexpr size_t kMaxPrepared = 256;

// Mono 16-bit samples at `from` Hz resampled to `to` Hz (no copy when they match).
std::vector<int16_t> toRate(std::vector<int16_t> in, int from, int to) {
    if (from == to || in.empty()) return in;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, from, AUDIO_S16SYS, 1, to) < 0) return {};
    cvt.len = static_cast<int>(in.size() * 2);
    std::vector<uint8_t> buf(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buf.data(), in.data(), in.size() * 2);
    cvt.buf = buf.data();
    if (SDL_ConvertAudio(&cvt) < 0) return {};
    std::vector<int16_t> out(static_cast<size_t>(cvt.len_cvt) / 2);
    std::memcpy(out.data(), buf.data(), out.size() * 2);
    return out;
}

}  // namespace

// A made sound: its samples and the mixer's view of them (the chunk does not own the buffer).
struct Sound {
    std::vector<int16_t> samples;
    Mix_Chunk chunk{};
    explicit Sound(std::vector<int16_t> s) : samples(std::move(s)) {
        samples.shrink_to_fit();
        chunk.allocated = 0;
        chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
        chunk.alen = static_cast<Uint32>(samples.size() * 2);
        chunk.volume = MIX_MAX_VOLUME;
    }
    size_t bytes() const { return samples.size() * 2; }
};

struct SdlAudio::State {
    std::shared_ptr<rt::Library> library;
    Options options;
    VoiceDiskCache disk;
    bool available = false;  // a device opened once
    // The device is opened and closed under the lock, or by the worker alone while `opening`
    // (so a slow open never holds up the frame thread); the mixer is called only while it is open.
    bool deviceOpen = false;
    bool opening = false;
    bool wantDevice = false;  // asks the worker to open it

    mutable std::mutex m;
    std::condition_variable work;  // the worker waits for asks
    std::condition_variable done;  // callers wait for the worker
    bool quit = false;
    std::deque<std::string> urgent;    // asked for by play(), latest first
    std::deque<std::string> prepared;  // asked for ahead of need, oldest first
    std::string making;                // the asset the worker is making now, outside the lock
    bool makingAhead = false;          // ... and it was asked for ahead of need
    std::atomic<bool> preempt{false};  // a play() waits: stop making a sound asked for ahead

    struct Cached {
        std::unique_ptr<Sound> sound;
        std::list<std::string>::iterator recent;
    };
    std::unordered_map<std::string, Cached> cache;
    std::list<std::string> recent;  // most recently played first
    size_t cacheBytes = 0;
    size_t made = 0;
    std::set<std::string> silent;  // assets found to have no sound

    struct Voice {
        std::string asset;
        int channel = -1;  // -1: waiting for its sound or for the device
    };
    std::map<rt::ChannelId, Voice> voices;
    std::vector<rt::ChannelId> owners;  // by mixer channel
    rt::ChannelId next = 1;
    uint64_t silentSinceMs = 0;  // 0: something sounds
    std::thread worker;

    State(std::shared_ptr<rt::Library> lib, Options o)
        : library(std::move(lib)), options(std::move(o)), disk(options.cacheDir) {}

    // --- the device ---
    bool openNow() {
        if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 1, options.bufferFrames, nullptr, 0) != 0)
            return false;
        int n = Mix_AllocateChannels(options.channels);
        owners.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
        deviceOpen = true;
        return true;
    }
    // On the worker: opens the device with the lock let go meanwhile.
    void openUnlocked(std::unique_lock<std::mutex>& lock) {
        if (deviceOpen || opening) return;
        opening = true;
        lock.unlock();
        bool ok = Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 1, options.bufferFrames, nullptr, 0) == 0;
        int n = ok ? Mix_AllocateChannels(options.channels) : 0;
        lock.lock();
        opening = false;
        if (!ok) return;
        owners.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
        deviceOpen = true;
    }
    void closeDevice() {
        if (!deviceOpen) return;
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        deviceOpen = false;
        std::fill(owners.begin(), owners.end(), 0);
    }

    // --- what an asset is ---
    const rt::SoundAsset* asset(const std::string& name) const { return library ? library->sound(name) : nullptr; }
    bool hasNoSound(const std::string& name) const {
        const rt::SoundAsset* a = asset(name);
        return !a || (a->file.empty() && a->script.empty()) || silent.count(name);
    }

    // --- the cache (under the lock) ---
    Sound* cached(const std::string& name) {
        auto it = cache.find(name);
        return it == cache.end() ? nullptr : it->second.sound.get();
    }
    void touch(const std::string& name) {
        auto it = cache.find(name);
        if (it != cache.end()) recent.splice(recent.begin(), recent, it->second.recent);
    }
    bool inUse(const std::string& name) const {
        for (auto& [id, v] : voices)
            if (v.asset == name && (v.channel < 0 || (deviceOpen && Mix_Playing(v.channel)))) return true;
        return false;
    }
    void insert(const std::string& name, std::unique_ptr<Sound> sound) {
        cacheBytes += sound->bytes();
        recent.push_front(name);
        cache[name] = {std::move(sound), recent.begin()};
        ++made;
        // Release the least recently played sounds that no voice plays or waits for, but never
        // the newest: it is about to be heard.
        for (auto it = std::prev(recent.end()); cacheBytes > options.cacheBytes && it != recent.begin();) {
            auto here = it--;
            if (inUse(*here)) continue;
            auto c = cache.find(*here);
            cacheBytes -= c->second.sound->bytes();
            cache.erase(c);
            recent.erase(here);
        }
    }

    // --- asks (under the lock) ---
    static bool holds(const std::deque<std::string>& q, const std::string& name) {
        return std::find(q.begin(), q.end(), name) != q.end();
    }
    bool asked(const std::string& name) const { return name == making || holds(urgent, name) || holds(prepared, name); }
    void ask(const std::string& name, bool now) {
        if (name == making || cached(name)) return;
        // espeak-ng sets the process's LC_CTYPE as it starts (a couple of milliseconds): so it
        // starts on the caller's thread, as it always did, never on the worker beside it.
        Speech::shared();
        if (now) {
            std::erase(urgent, name);
            std::erase(prepared, name);
            urgent.push_front(name);
            if (makingAhead) preempt = true;
        } else {
            if (holds(urgent, name) || holds(prepared, name)) return;
            prepared.push_back(name);
            if (prepared.size() > kMaxPrepared) prepared.pop_front();
        }
        work.notify_one();
    }
    void askDevice() {
        if (deviceOpen || opening) return;
        wantDevice = true;
        work.notify_one();
    }

    // --- voices (under the lock) ---
    // Starts a voice on a free mixer channel; false when the mixer cannot take it.
    bool start(rt::ChannelId id, Voice& v, Sound& sound) {
        int ch = Mix_PlayChannel(-1, &sound.chunk, 0);
        if (ch < 0 || static_cast<size_t>(ch) >= owners.size()) return false;
        if (owners[ch] && owners[ch] != id) voices.erase(owners[ch]);  // that voice ended and its channel is reused
        owners[ch] = id;
        v.channel = ch;
        touch(v.asset);
        silentSinceMs = 0;
        return true;
    }
    // Starts the waiting voices whose sound and device are ready; drops those that have no sound.
    void startWaiting() {
        std::vector<rt::ChannelId> ready;
        for (auto& [id, v] : voices) {
            if (v.channel >= 0) continue;
            if (hasNoSound(v.asset))
                ready.push_back(id);
            else if (!cached(v.asset))
                ask(v.asset, true);  // released before the device came
            else if (deviceOpen)
                ready.push_back(id);
            else
                askDevice();
        }
        for (rt::ChannelId id : ready) {
            auto it = voices.find(id);
            if (it == voices.end()) continue;
            Sound* sound = cached(it->second.asset);
            if (!sound || !start(id, it->second, *sound)) voices.erase(id);
        }
    }

    // --- the worker ---
    void run() {
        std::unique_lock lock(m);
        for (;;) {
            work.wait(lock, [&] { return quit || wantDevice || !urgent.empty() || !prepared.empty(); });
            if (quit) return;
            if (wantDevice) {
                wantDevice = false;
                openUnlocked(lock);
                startWaiting();
                done.notify_all();
                continue;
            }
            auto& from = urgent.empty() ? prepared : urgent;
            std::string name = std::move(from.front());
            from.pop_front();
            if (!cached(name) && !hasNoSound(name)) {
                making = name;
                makingAhead = &from == &prepared;
                preempt = false;
                const rt::SoundAsset* a = asset(name);
                if (!a->file.empty()) openUnlocked(lock);  // the mixer decodes recordings to its format
                bool mixer = deviceOpen;
                lock.unlock();
                std::unique_ptr<Sound> sound = mixer ? makeFile(*a) : nullptr;
                if (!sound) sound = makeVoice(*a);
                lock.lock();
                making.clear();
                bool cut = makingAhead && preempt;
                makingAhead = false;
                if (sound)
                    insert(name, std::move(sound));
                else if (cut)
                    prepared.push_front(name);  // made after the sound a tap waits for
                else
                    silent.insert(name);
            }
            startWaiting();
            done.notify_all();
        }
    }
    // The library's recording of the asset, in the mixer's format; null when it has none. The
    // device stays open meanwhile: nothing closes it while a sound is being made.
    std::unique_ptr<Sound> makeFile(const rt::SoundAsset& a) {
        if (a.file.empty()) return nullptr;
        fs::path file = fs::path(library->baseDir()) / a.file;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return nullptr;
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return nullptr;
        std::vector<int16_t> samples(chunk->alen / 2);
        std::memcpy(samples.data(), chunk->abuf, samples.size() * 2);
        Mix_FreeChunk(chunk);
        return std::make_unique<Sound>(std::move(samples));
    }
    // The asset's script spoken, read back from the disk cache when it was spoken before.
    std::unique_ptr<Sound> makeVoice(const rt::SoundAsset& a) {
        if (a.script.empty()) return nullptr;
        std::string voice = Speech::voiceFor(a.lang);
        Speech16 speech = disk.read(voice, a.script);
        if (speech.samples.empty()) {
            speech = Speech::shared().synthesise(voice, a.script, makingAhead ? &preempt : nullptr);
            // The voice opens with up to 50 ms of digital silence: cut, so a tap is heard at once.
            auto sound = std::find_if(speech.samples.begin(), speech.samples.end(), [](int16_t v) { return v != 0; });
            speech.samples.erase(speech.samples.begin(), sound);
            if (speech.samples.empty()) return nullptr;
            disk.write(voice, a.script, speech);
        }
        std::vector<int16_t> samples = toRate(std::move(speech.samples), speech.sampleRate, options.frequency);
        if (samples.empty()) return nullptr;
        return std::make_unique<Sound>(std::move(samples));
    }

    // Waits until the worker is done with `name` (or with everything when it is empty).
    void waitFor(std::unique_lock<std::mutex>& lock, const std::string& name) {
        done.wait(lock, [&] {
            if (!name.empty()) return !asked(name);
            return urgent.empty() && prepared.empty() && making.empty() && !wantDevice && !opening;
        });
    }
};

std::string SdlAudio::defaultCacheDir() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/tovrika";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/tovrika";
    return "";
}

SdlAudio::SdlAudio(std::shared_ptr<rt::Library> library) : SdlAudio(std::move(library), Options{}) {}

SdlAudio::SdlAudio(std::shared_ptr<rt::Library> library, Options options) {
    if (options.cacheDir.empty()) options.cacheDir = defaultCacheDir();
    s_ = std::make_unique<State>(std::move(library), std::move(options));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !s_->openNow()) {
        std::fprintf(stderr, "audio: no output device (%s); continuing silently\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) s_->openNow();
    }
    s_->available = s_->deviceOpen;
    s_->worker = std::thread([state = s_.get()] { state->run(); });
}

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(s_->m);
        s_->quit = true;
    }
    s_->work.notify_all();
    s_->worker.join();
    s_->closeDevice();
    s_->cache.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() const { return s_->available; }

bool SdlAudio::deviceOpen() const {
    std::lock_guard lock(s_->m);
    return s_->deviceOpen;
}

std::string SdlAudio::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

rt::ChannelId SdlAudio::play(const std::string& asset) {
    std::lock_guard lock(s_->m);
    if (!s_->available || s_->hasNoSound(asset)) return 0;
    rt::ChannelId id = s_->next++;
    State::Voice& v = s_->voices[id];
    v.asset = asset;
    s_->silentSinceMs = 0;
    Sound* sound = s_->cached(asset);
    if (sound && s_->deviceOpen) {
        if (s_->start(id, v, *sound)) return id;
        s_->voices.erase(id);
        return 0;
    }
    // It starts when the worker has made it and the device is open.
    if (!sound) s_->ask(asset, true);
    s_->askDevice();
    return id;
}

void SdlAudio::prepare(const std::string& asset) {
    std::lock_guard lock(s_->m);
    if (!s_->available || s_->hasNoSound(asset)) return;
    s_->askDevice();  // opened ahead of need too
    if (s_->cached(asset))
        s_->touch(asset);
    else
        s_->ask(asset, false);
}

void SdlAudio::stop(rt::ChannelId id) {
    std::lock_guard lock(s_->m);
    auto it = s_->voices.find(id);
    if (it == s_->voices.end()) return;
    int ch = it->second.channel;
    if (ch >= 0 && s_->owners[ch] == id) {
        if (s_->deviceOpen) Mix_HaltChannel(ch);
        s_->owners[ch] = 0;
    }
    s_->voices.erase(it);
}

void SdlAudio::stopAll() {
    std::lock_guard lock(s_->m);
    if (s_->deviceOpen) Mix_HaltChannel(-1);
    s_->voices.clear();
    std::fill(s_->owners.begin(), s_->owners.end(), 0);
}

bool SdlAudio::isPlaying(rt::ChannelId id) const {
    std::lock_guard lock(s_->m);
    auto it = s_->voices.find(id);
    if (it == s_->voices.end()) return false;
    int ch = it->second.channel;
    return ch < 0 || (s_->deviceOpen && s_->owners[ch] == id && Mix_Playing(ch));
}

void SdlAudio::update() {
    std::lock_guard lock(s_->m);
    for (auto it = s_->voices.begin(); it != s_->voices.end();) {
        int ch = it->second.channel;
        if (ch >= 0 && !(s_->deviceOpen && Mix_Playing(ch))) {
            if (s_->owners[ch] == it->first) s_->owners[ch] = 0;
            it = s_->voices.erase(it);
        } else {
            ++it;
        }
    }
    // Nothing sounds and nothing is being made: after a while the device is let go, so its
    // thread stops waking to mix silence.
    if (!s_->deviceOpen || !s_->voices.empty() || !s_->urgent.empty() || !s_->prepared.empty() || !s_->making.empty() ||
        s_->wantDevice) {
        s_->silentSinceMs = 0;
        return;
    }
    uint64_t now = SDL_GetTicks64() + 1;  // never 0, which means "sounding"
    if (!s_->silentSinceMs) s_->silentSinceMs = now;
    if (static_cast<double>(now - s_->silentSinceMs) >= s_->options.releaseDeviceAfterMs) s_->closeDevice();
}

bool SdlAudio::preload(const std::string& asset) {
    std::unique_lock lock(s_->m);
    if (!s_->available || s_->hasNoSound(asset)) return false;
    if (!s_->cached(asset)) {
        s_->ask(asset, true);
        s_->waitFor(lock, asset);
    }
    return s_->cached(asset) != nullptr;
}

void SdlAudio::waitForWorker() {
    std::unique_lock lock(s_->m);
    s_->waitFor(lock, "");
}

std::vector<int16_t> SdlAudio::samples(const std::string& asset) {
    if (!preload(asset)) return {};
    std::lock_guard lock(s_->m);
    Sound* sound = s_->cached(asset);
    return sound ? sound->samples : std::vector<int16_t>{};
}

SdlAudio::CacheStats SdlAudio::cacheStats() const {
    std::lock_guard lock(s_->m);
    return {s_->cache.size(), s_->cacheBytes, s_->made};
}

}  // namespace backends
