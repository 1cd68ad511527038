#pragma once
// The runtime's clock and everything that falls due on it: the tick slots of the frame loop
// and the one-shot delays. Whatever else a sleeping loop must wake for belongs here too, so
// that nextDue() stays the one answer to "when is the next thing due".
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/object.h"

namespace rt {

inline constexpr int FRAME_RATE = 24;
inline constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

class Schedule {
public:
    double now() const { return nowMs_; }  // milliseconds since start
    // Moves the clock to `nowMs`; the clock never runs backwards.
    void moveTo(double nowMs) {
        if (nowMs > nowMs_) nowMs_ = nowMs;
    }

    // --- delays ---
    // One-shot call `ms` from now; does nothing if `owner` is gone by then (an empty handle
    // means no owner: the call always runs).
    void addDelay(double ms, std::weak_ptr<Object> owner, std::function<void()> fn);
    // Runs the delays due now that were made before this call, in due order, then in creation
    // order.
    void runDueDelays();
    size_t pendingDelays() const { return delays_.size(); }
    void clearDelays() { delays_.clear(); }

    // --- ticks ---
    // Ticks fall at exactly n * 1000 / 24 ms. True when the next one is due now; it is then
    // taken.
    bool takeTickIfDue();
    // After a tick: a real loop that fell far behind drops the missed ticks instead of racing
    // through them.
    void dropMissedTicks();
    double nextTickTime() const;
    // Drops the tick slots before now unrun: a loop that slept while nothing moved has no ticks
    // to catch up on.
    void dropTicksBeforeNow();

    // When the next delay or tick falls due (never before now).
    double nextDue() const;
    // When a loop that sleeps must next run a pass: the next delay, and the next tick only when
    // `ticking` (something moves with the ticks); infinity when neither (never before now).
    double nextWake(bool ticking) const;

private:
    struct Delay {
        double due;
        uint64_t seq;
        std::weak_ptr<Object> owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    double nowMs_ = 0;
    std::vector<Delay> delays_;
    uint64_t delaySeq_ = 0;
    uint64_t tickSlot_ = 0;  // index of the next tick
};

}  // namespace rt
