#pragma once
// Synthesised voices kept on disk between launches, one WAVE file per voice and script.
#include <cstdint>
#include <string>
#include <vector>

#include "backends/speech.h"

namespace backends {

class VoiceDiskCache {
public:
    // An empty folder or "-" keeps nothing.
    explicit VoiceDiskCache(std::string dir) : dir_(std::move(dir)) {}
    bool enabled() const { return !dir_.empty() && dir_ != "-"; }
    // The voice stored for this voice name and script; empty samples when there is none or the
    // file is not one this cache wrote.
    Speech16 read(const std::string& voice, const std::string& script) const;
    void write(const std::string& voice, const std::string& script, const Speech16& speech) const;
    std::string pathFor(const std::string& voice, const std::string& script) const;

private:
    std::string dir_;
};

// Reads a RIFF/WAVE image of mono 16-bit PCM as wavFile writes it; empty on anything else.
Speech16 parseMonoWav(const std::vector<uint8_t>& bytes);

}  // namespace backends
