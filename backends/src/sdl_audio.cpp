#include "backends/sdl_audio.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/speech.h"

namespace backends {

namespace fs = std::filesystem;

namespace {

bool openDevice(const SdlAudio::Options& o) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(o.frequency, AUDIO_S16SYS, 2, o.bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Written by temporary file and rename, so a half-written voice is never read back.
void writeFileAtomically(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            fs::remove(tmp, ec);
            return;
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) fs::remove(tmp, ec);
}

Mix_Chunk* chunkFromMemory(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // the chunk holds converted samples of its own
}

}  // namespace

std::string SdlAudio::defaultCacheDir() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/tovrika";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/tovrika";
    return "";
}

SdlAudio::SdlAudio(std::shared_ptr<rt::Library> library) : SdlAudio(std::move(library), Options{}) {}

SdlAudio::SdlAudio(std::shared_ptr<rt::Library> library, Options options)
    : library_(std::move(library)), options_(std::move(options)) {
    if (options_.cacheDir.empty()) options_.cacheDir = defaultCacheDir();
    open_ = openDevice(options_);
    if (!open_) {
        std::fprintf(stderr, "audio: no output device (%s); continuing silently\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openDevice(options_);
    }
    if (open_) {
        int n = Mix_AllocateChannels(options_.channels);
        owners_.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
    }
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudio::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

Mix_Chunk* SdlAudio::synthesise(const rt::SoundAsset& sound) {
    std::string voice = Speech::voiceFor(sound.lang);
    fs::path cached;
    if (options_.cacheDir != "-" && !options_.cacheDir.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "%016llx.wav",
                      static_cast<unsigned long long>(fnv1a("espeak-ng 1\n" + voice + "\n" + sound.script)));
        cached = fs::path(options_.cacheDir) / name;
        if (Mix_Chunk* c = chunkFromMemory(readFile(cached))) return c;
    }
    Speech16 speech = Speech::shared().synthesise(voice, sound.script);
    if (speech.samples.empty()) return nullptr;
    std::vector<uint8_t> wav = wavFile(speech);
    if (!cached.empty()) writeFileAtomically(cached, wav);
    return chunkFromMemory(wav);
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& asset) {
    auto it = chunks_.find(asset);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const rt::SoundAsset* sound = library_ ? library_->sound(asset) : nullptr;
    if (sound && open_) {
        if (!sound->file.empty()) {
            fs::path file = fs::path(library_->baseDir()) / sound->file;
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) {
                if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) chunk = Mix_LoadWAV_RW(rw, 1);
            }
        }
        if (!chunk) chunk = synthesise(*sound);
    }
    chunks_[asset] = chunk;
    return chunk;
}

bool SdlAudio::preload(const std::string& asset) { return chunkFor(asset) != nullptr; }

rt::ChannelId SdlAudio::play(const std::string& asset) {
    Mix_Chunk* chunk = chunkFor(asset);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0 || static_cast<size_t>(ch) >= owners_.size()) return 0;
    if (owners_[ch]) channels_.erase(owners_[ch]);  // that voice ended and its channel is reused
    rt::ChannelId id = next_++;
    owners_[ch] = id;
    channels_[id] = ch;
    return id;
}

void SdlAudio::stop(rt::ChannelId id) {
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    if (owners_[it->second] == id) {
        Mix_HaltChannel(it->second);
        owners_[it->second] = 0;
    }
    channels_.erase(it);
}

void SdlAudio::stopAll() {
    if (open_) Mix_HaltChannel(-1);
    channels_.clear();
    std::fill(owners_.begin(), owners_.end(), 0);
}

bool SdlAudio::isPlaying(rt::ChannelId id) const {
    auto it = channels_.find(id);
    return it != channels_.end() && owners_[it->second] == id && Mix_Playing(it->second);
}

void SdlAudio::update() {
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (!Mix_Playing(it->second)) {
            owners_[it->second] = 0;
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
