// The clock, the tick slots and the one-shot delays.
#include "rt/schedule.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "weak_handles.h"

namespace rt {

namespace {
// Time here moves only when the runtime moves it; each pass then runs the due delays and takes at
// most one tick. A tick's time is computed from its slot number rather than summed, so rounding
// errors do not pile up. nextWake() and nextDue() report the earliest work, never earlier than
// now.
double tickTime(uint64_t slot) { return static_cast<double>(slot) * 1000.0 / FRAME_RATE; }
}  // namespace

void Schedule::addDelay(double ms, std::weak_ptr<Object> owner, std::function<void()> fn) {
    // An empty handle means "no owner"; an expired one means "gone".
    bool hasOwner = detail::hasOwner(owner);
    delays_.push_back(
        {nowMs_ + std::max(0.0, std::isnan(ms) ? 0.0 : ms), delaySeq_++, std::move(owner), hasOwner, std::move(fn)});
}

void Schedule::runDueDelays() {
    // Only delays made before this call run in it: one made by a delay waits for the next pass.
    uint64_t limit = delaySeq_;
    std::vector<Delay> due;
    auto keep = std::partition(delays_.begin(), delays_.end(),
                               [&](const Delay& d) { return !(d.due <= nowMs_ && d.seq < limit); });
    // Due delays leave the list before any runs, because a callback may call addDelay() and change
    // delays_.
    std::move(keep, delays_.end(), std::back_inserter(due));
    delays_.erase(keep, delays_.end());
    std::sort(due.begin(), due.end(),
              [](const Delay& a, const Delay& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& d : due) {
        // Checked at each delay's turn, since an earlier one may have released this owner; the
        // lock below keeps the owner alive during the call.
        if (d.hasOwner && d.owner.expired()) continue;
        auto hold = d.owner.lock();
        if (d.fn) d.fn();
    }
}

bool Schedule::takeTickIfDue() {
    if (nowMs_ < tickTime(tickSlot_)) return false;
    ++tickSlot_;
    return true;
}

void Schedule::dropMissedTicks() {
    // A small lag is caught up in later passes. With slot 5 next and the clock at slot 7.5,
    // ticking resumes at slot 8.
    if (nowMs_ >= tickTime(tickSlot_ + 2)) tickSlot_ = static_cast<uint64_t>(std::floor(nowMs_ / FRAME_MS)) + 1;
}

double Schedule::nextTickTime() const { return tickTime(tickSlot_); }

void Schedule::dropTicksBeforeNow() {
    while (tickTime(tickSlot_) < nowMs_) {
        auto slot = static_cast<uint64_t>(std::ceil(nowMs_ / FRAME_MS));
        // Moves at least one slot, so the loop ends even if rounding yields the same slot. A tick
        // exactly at now stays due.
        tickSlot_ = std::max(tickSlot_ + 1, slot);
    }
}

double Schedule::nextWake(bool ticking) const {
    double next = ticking ? nextTickTime() : std::numeric_limits<double>::infinity();
    for (auto& d : delays_) next = std::min(next, d.due);
    return std::max(next, nowMs_);
}

double Schedule::nextDue() const {
    double next = nextTickTime();
    for (auto& d : delays_) next = std::min(next, d.due);
    return std::max(next, nowMs_);
}

}  // namespace rt
