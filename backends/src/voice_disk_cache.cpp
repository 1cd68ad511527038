/*
 * Keeps each synthesised voice as a WAVE file whose name is a hash of the voice and the script.
 * Reading loads the whole file and accepts it only if its header has the exact layout that wavFile
 * produces; a missing or unsuitable file gives empty samples. Writing builds the image in memory
 * and then puts it in place by a rename.
 */
#include "voice_disk_cache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace backends {

namespace fs = std::filesystem;

namespace {

// The product wraps modulo 2^64 by design. Changing either constant renames the files, so voices
// already stored would no longer be found.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Reads a little-endian number from its highest byte down: the bytes 44 AC give 0xAC44 = 44100.
// The caller checks the bounds.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

}  // namespace

Speech16 parseMonoWav(const std::vector<uint8_t>& b) {
    Speech16 s;
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(b.data() + 36, "data", 4) != 0)
        return s;
    if (le(b, 16, 4) != 16 || le(b, 20, 2) != 1 || le(b, 22, 2) != 1 || le(b, 34, 2) != 16) return s;
    uint32_t rate = le(b, 24, 4);
    uint32_t bytes = le(b, 40, 4);
    // The size check above keeps b.size() - 44 from wrapping below zero. Bytes after the declared
    // data are ignored.
    if (rate < 1000 || rate > 192000 || bytes % 2 || bytes > b.size() - 44) return s;
    s.sampleRate = static_cast<int>(rate);
    s.samples.resize(bytes / 2);
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = static_cast<int16_t>(le(b, 44 + 2 * i, 2));
    return s;
}

std::string VoiceDiskCache::pathFor(const std::string& voice, const std::string& script) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.wav",
                  static_cast<unsigned long long>(fnv1a("espeak-ng 1\n" + voice + "\n" + script)));
    return (fs::path(dir_) / name).string();
}

Speech16 VoiceDiskCache::read(const std::string& voice, const std::string& script) const {
    if (!enabled()) return {};
    std::ifstream in(pathFor(voice, script), std::ios::binary);
    if (!in) return {};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseMonoWav(bytes);
}

// Written by temporary file and rename, so a half-written voice is never read back.
void VoiceDiskCache::write(const std::string& voice, const std::string& script, const Speech16& speech) const {
    if (!enabled() || speech.samples.empty()) return;
    fs::path p = pathFor(voice, script);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    // The process id keeps two processes from writing to the same temporary file.
    tmp += ".tmp" + std::to_string(::getpid());
    std::vector<uint8_t> bytes = wavFile(speech);
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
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

}  // namespace backends
