#pragma once
// Audio: sound assets by name played into channels. Channel 0 means "nothing playing".
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rt {

using ChannelId = uint64_t;

class Audio {
public:
    virtual ~Audio() = default;
    // Starts a sound asset; returns its channel, or 0 if it cannot start.
    virtual ChannelId play(const std::string& asset) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    // Called by the loop every pass (finished channels are forgotten).
    virtual void update() {}
    // Says the asset is likely to play soon (its clip came on stage), so it can be made ready
    // ahead of need. Never waits.
    virtual void prepare(const std::string& asset) { (void)asset; }
};

// Logs every start and stop with the virtual time, for tests. A sound plays for the length
// given in `durations` (default: forever until stopped).
class RecordingAudio : public Audio {
public:
    struct Entry {
        enum class Kind { Start, Stop, StopAll };
        Kind kind;
        double timeMs;
        std::string asset;  // empty for StopAll
        ChannelId channel = 0;
    };
    explicit RecordingAudio(std::function<double()> clockMs);
    ChannelId play(const std::string& asset) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    bool isPlaying(ChannelId channel) const override;
    void update() override;
    void prepare(const std::string& asset) override { prepared_.push_back(asset); }

    void setDuration(const std::string& asset, double ms) { durations_[asset] = ms; }
    // Assets that fail to start (play returns 0).
    void setMissing(const std::string& asset) { missing_[asset] = true; }
    const std::vector<Entry>& log() const { return log_; }
    std::vector<std::string> started() const;  // asset names in start order
    std::vector<std::string> playing() const;  // assets playing now
    void clearLog() { log_.clear(); }
    // Assets named by prepare(), in order.
    const std::vector<std::string>& prepared() const { return prepared_; }

private:
    struct Voice {
        std::string asset;
        double startMs;
    };
    std::function<double()> clock_;
    std::map<std::string, double> durations_;
    std::map<std::string, bool> missing_;
    std::map<ChannelId, Voice> voices_;
    std::vector<Entry> log_;
    std::vector<std::string> prepared_;
    ChannelId next_ = 1;
};

}  // namespace rt
