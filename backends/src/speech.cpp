/*
 * Turns text into 16-bit samples with espeak-ng and packs samples into a WAVE image. The
 * constructor sets up the engine and registers a callback; synthesise then picks a voice and hands
 * the engine a local collector, which the callback fills chunk by chunk. The engine's state is
 * global to the process, so synthesise holds a mutex from choosing the voice to the last sample.
 */
#include "backends/speech.h"

#include <cstring>

#include <espeak-ng/speak_lib.h>

namespace backends {

namespace {

struct Collected {
    std::vector<int16_t> samples;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled = false;
};

// Returning 1 makes espeak-ng stop the utterance.
int collect(short* wav, int n, espeak_EVENT* events) {
    auto* out = events ? static_cast<Collected*>(events->user_data) : nullptr;
    if (!out) return 0;
    // Relaxed order is enough: the flag is read on its own and guards no other data.
    if (out->cancel && out->cancel->load(std::memory_order_relaxed)) {
        out->cancelled = true;
        return 1;
    }
    if (wav && n > 0) out->samples.insert(out->samples.end(), wav, wav + n);
    return 0;
}

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

}  // namespace

Speech& Speech::shared() {
    static Speech speech;
    return speech;
}

Speech::Speech() {
    // DONT_EXIT keeps espeak-ng from ending the process when its data cannot be loaded; the result
    // is then not a positive rate, and no callback is set.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) {
        rate_ = rate;
        espeak_SetSynthCallback(collect);
    }
}

std::string Speech::asciiDigits(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        auto b0 = static_cast<unsigned char>(s[i]);
        // Both digit ranges are two-byte UTF-8, so DB B3 becomes '0' + 3 = '3'. Other bytes,
        // including a lead byte at the end of the string, are copied unchanged.
        if ((b0 == 0xDB || b0 == 0xD9) && i + 1 < s.size()) {
            auto b1 = static_cast<unsigned char>(s[i + 1]);
            // U+06F0..U+06F9 is DB B0..DB B9; U+0660..U+0669 is D9 A0..D9 A9.
            if (b0 == 0xDB && b1 >= 0xB0 && b1 <= 0xB9) {
                out += static_cast<char>('0' + (b1 - 0xB0));
                ++i;
                continue;
            }
            if (b0 == 0xD9 && b1 >= 0xA0 && b1 <= 0xA9) {
                out += static_cast<char>('0' + (b1 - 0xA0));
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

Speech16 Speech::synthesise(const std::string& lang, const std::string& script, const std::atomic<bool>* cancel) {
    Speech16 result;
    if (!available() || script.empty()) return result;
    std::lock_guard<std::mutex> lock(mutex_);
    if (espeak_SetVoiceByName(voiceFor(lang).c_str()) != EE_OK) return result;
    std::string text = asciiDigits(script);
    Collected out;
    out.cancel = cancel;
    espeak_ERROR err =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &out);
    if (err != EE_OK) return result;
    // The callback writes into `out` on this stack frame, so synthesis must be over before the
    // function returns.
    espeak_Synchronize();
    if (out.cancelled) return result;
    result.sampleRate = rate_;
    result.samples = std::move(out.samples);
    return result;
}

std::vector<uint8_t> wavFile(const Speech16& s) {
    std::vector<uint8_t> v;
    uint32_t bytes = static_cast<uint32_t>(s.samples.size() * 2);
    v.reserve(44 + bytes);
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. For 1000 samples
    // that is 2036.
    put32(v, 36 + bytes);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(v, 16);
    put16(v, 1);  // PCM
    put16(v, 1);  // mono
    put32(v, static_cast<uint32_t>(s.sampleRate));
    put32(v, static_cast<uint32_t>(s.sampleRate) * 2);
    put16(v, 2);
    put16(v, 16);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    put32(v, bytes);
    for (int16_t x : s.samples) put16(v, static_cast<uint16_t>(x));
    return v;
}

}  // namespace backends
