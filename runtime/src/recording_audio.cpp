// Audio that only records what was played, on the virtual clock, for tests.
#include "rt/audio.h"

namespace rt {

// Playback here is bookkeeping only: play() stores the asset and its start time under a new
// channel, and isPlaying() works out from the clock whether that voice has run its length.
// update() erases voices that have ended, without a log entry. The log outlives the voices, so
// started() also lists sounds that are long over. Without a clock function every time reads as 0.
RecordingAudio::RecordingAudio(std::function<double()> clockMs) : clock_(std::move(clockMs)) {}

ChannelId RecordingAudio::play(const std::string& asset) {
    if (missing_.count(asset)) return 0;
    ChannelId ch = next_++;
    double now = clock_ ? clock_() : 0;
    voices_[ch] = {asset, now};
    log_.push_back({Entry::Kind::Start, now, asset, ch});
    return ch;
}

void RecordingAudio::stop(ChannelId channel) {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    log_.push_back({Entry::Kind::Stop, clock_ ? clock_() : 0, it->second.asset, channel});
    voices_.erase(it);
}

// Logs one entry even when nothing was playing, unlike stop(), which ignores an unknown channel.
void RecordingAudio::stopAll() {
    voices_.clear();
    log_.push_back({Entry::Kind::StopAll, clock_ ? clock_() : 0, "", 0});
}

bool RecordingAudio::isPlaying(ChannelId channel) const {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return false;
    auto d = durations_.find(it->second.asset);
    // An asset with no known duration plays until stopped. Started at 200 with duration 300, it
    // plays at 499 and is over at 500.
    return d == durations_.end() || (clock_ ? clock_() : 0) < it->second.startMs + d->second;
}

void RecordingAudio::update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (isPlaying(it->first))
            ++it;
        else
            it = voices_.erase(it);
    }
}

std::vector<std::string> RecordingAudio::started() const {
    std::vector<std::string> out;
    for (auto& e : log_)
        if (e.kind == Entry::Kind::Start) out.push_back(e.asset);
    return out;
}

std::vector<std::string> RecordingAudio::playing() const {
    std::vector<std::string> out;
    for (auto& [ch, v] : voices_)
        if (isPlaying(ch)) out.push_back(v.asset);
    return out;
}

}  // namespace rt
