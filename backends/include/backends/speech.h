#pragma once
// Speech synthesis with espeak-ng: Urdu or Hindi script to 16-bit mono samples.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace backends {

struct Speech16 {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

class Speech {
public:
    // The process-wide synthesiser (espeak-ng keeps global state).
    static Speech& shared();
    bool available() const { return rate_ > 0; }
    // Synthesises `script` with the voice for `lang` ("ur" or "hi"); empty on failure, or when
    // `cancel` is set before the voice is done (it is looked at every few milliseconds of voice).
    Speech16 synthesise(const std::string& lang, const std::string& script, const std::atomic<bool>* cancel = nullptr);

    // The voice speaks no Urdu or Arabic-Indic digits: they become ASCII digits first.
    static std::string asciiDigits(const std::string& utf8);
    static std::string voiceFor(const std::string& lang) { return lang == "hi" ? "hi" : "ur"; }

private:
    Speech();
    int rate_ = 0;
    std::mutex mutex_;
};

// A RIFF/WAVE file image of mono 16-bit samples.
std::vector<uint8_t> wavFile(const Speech16& s);

}  // namespace backends
