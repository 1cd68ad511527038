// Kinetic scrolling of one content object. Once the finger has left the hold area the content's
// offset is the finger's travel (half of it past either end); a release flings it with the drag's recent
// speed and lets it come to rest within [minPosition(), 0] of the bounds' top (or left).
// Only the content's position along the scroll axis ever changes.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "rt/runtime.h"
#include "rt/scroller.h"
#include "rt/tween.h"
#include "weak_handles.h"

namespace rt {
namespace {

// How far back the release looks to measure the finger's speed.
constexpr double kSpeedWindowMs = 100;
// An expo-out move starts at about 6.93 (10 ln 2) times its mean speed; a fling of this length
// matches the finger's speed at the release.
constexpr double kExpoStartSlope = 6.931471805599453;
constexpr double kFlingDurationFactor = 3;  // a fling lasts three animated moves

}  // namespace

KineticScroller::KineticScroller(Runtime& rt) : rt_(rt) {
    registration_ = rt_.addStepper([this](double nowMs) { step(nowMs); }, [this] { return animating(); });
}

KineticScroller::~KineticScroller() { rt_.removeStepper(registration_); }

void KineticScroller::setContent(DisplayObject* content) {
    if (content == this->content()) return;
    content_ = detail::weakHandle(content);
    // A drag or fling of the former content does not carry over to the new one.
    pressed_ = dragging_ = false;
    flinging_ = false;
    nSamples_ = 0;
}

DisplayObject* KineticScroller::content() const { return content_.lock().get(); }

void KineticScroller::setBounds(Rect visible) { bounds_ = visible; }

namespace {

struct Axis {
    bool vertical;
    double of(Point p) const { return vertical ? p.y : p.x; }
    double positionOf(const DisplayObject& o) const { return vertical ? o.y() : o.x(); }
    void place(DisplayObject& o, double v) const {
        if (vertical)
            o.setY(v);
        else
            o.setX(v);
    }
    double start(const Rect& r) const { return vertical ? r.y : r.x; }
    double extent(const Rect& r) const { return vertical ? r.h : r.w; }
};

}  // namespace

double KineticScroller::minPosition() const {
    auto c = content_.lock();
    if (!c) return 0;
    Axis axis{orientation_ == Orientation::Vertical};
    Rect r = c->parent() ? c->boundsIn(c->parent()) : c->localMatrix().applyRect(c->localBounds());
    return std::min(0.0, axis.extent(bounds_) - axis.extent(r));
}

bool KineticScroller::animating() const { return flinging_ && !content_.expired(); }

void KineticScroller::setScrollPercent(double pct) {
    auto c = content_.lock();
    if (!c) return;
    Axis axis{orientation_ == Orientation::Vertical};
    flinging_ = false;
    pressed_ = dragging_ = false;
    axis.place(*c, axis.start(bounds_) + minPosition() * std::clamp(pct, 0.0, 100.0) / 100);
}

void KineticScroller::beginDrag(Point stagePoint) {
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = stagePoint;
    nSamples_ = 0;
    auto c = content_.lock();
    if (!c) return;
    flinging_ = false;  // a press catches a moving content where it is
    Axis axis{orientation_ == Orientation::Vertical};
    double pos = axis.positionOf(*c) - axis.start(bounds_);
    // Undo the half strength of a content caught past an end, so it does not jump.
    double minPos = minPosition();
    if (!stick_) {
        if (pos > 0)
            pos *= 2;
        else if (pos < minPos)
            pos = minPos + (pos - minPos) * 2;
    }
    startPos_ = pos;
}

void KineticScroller::drag(Point stagePoint) {
    if (!pressed_) return;
    auto c = content_.lock();
    if (!c) return;
    Axis axis{orientation_ == Orientation::Vertical};
    // The hold area is measured in stage pixels along the scroll axis: a sideways swipe
    // scrolls nothing.
    double stageDelta = axis.of(stagePoint) - axis.of(pressPoint_);
    if (!dragging_) {
        if (std::abs(stageDelta) < hold_) return;
        dragging_ = true;
    }
    double delta = stageDelta;
    if (Container* parent = c->parent())
        delta = axis.of(parent->globalToLocal(stagePoint)) - axis.of(parent->globalToLocal(pressPoint_));
    // Once past the hold area the content keeps up with the finger's whole travel, so a
    // listener comparing the content's moves with fixed distances sees the finger's distances.
    double raw = startPos_ + delta;

    // Past an end it follows at half the travel, in whole pixels with halves rounded away from
    // the end: 101 pixels of travel beyond the top move the content 51, never 50.5 cut to 50.
    double minPos = minPosition(), pos = raw;
    if (stick_)
        pos = std::clamp(raw, minPos, 0.0);
    else if (raw > 0)
        pos = std::round(raw / 2);
    else if (raw < minPos)
        pos = minPos + std::round((raw - minPos) / 2);
    axis.place(*c, axis.start(bounds_) + pos);

    // Keep the latest samples for the release's speed.
    constexpr int cap = static_cast<int>(std::extent_v<decltype(samples_)>);
    if (nSamples_ == cap) {
        std::move(samples_ + 1, samples_ + cap, samples_);
        --nSamples_;
    }
    samples_[nSamples_++] = Sample{rt_.now(), raw};
}

void KineticScroller::release() {
    bool wasDragging = dragging_;
    pressed_ = dragging_ = false;
    auto c = content_.lock();
    if (!c) return;
    if (!wasDragging && flinging_) return;  // a stray release leaves a fling to finish

    Axis axis{orientation_ == Orientation::Vertical};
    double minPos = minPosition();
    double pos = axis.positionOf(*c) - axis.start(bounds_);
    double durationMs = std::max(0.0, durationS_) * 1000;

    double speed = 0;  // position units per millisecond
    if (wasDragging && nSamples_ >= 2) {
        double now = rt_.now();
        const Sample& last = samples_[nSamples_ - 1];
        int first = nSamples_ - 1;
        while (first > 0 && last.t - samples_[first - 1].t <= kSpeedWindowMs) --first;
        double dt = last.t - samples_[first].t;
        // A finger that stopped before lifting throws nothing.
        if (dt > 0 && now - last.t <= kSpeedWindowMs) speed = (last.pos - samples_[first].pos) / dt;
    }
    nSamples_ = 0;

    double target = pos;
    if (speed != 0) {
        durationMs *= kFlingDurationFactor;
        target = pos + speed * durationMs / (expo_ ? kExpoStartSlope : 1);
    }
    target = std::clamp(target, minPos, 0.0);
    if (target == pos) {
        flinging_ = false;
        return;
    }
    if (durationMs <= 0) {
        axis.place(*c, axis.start(bounds_) + target);
        flinging_ = false;
        return;
    }
    flinging_ = true;
    flingFrom_ = pos;
    flingTo_ = target;
    flingStart_ = rt_.now();
    flingDur_ = durationMs;
}

void KineticScroller::step(double nowMs) {
    if (!flinging_) return;
    auto c = content_.lock();
    if (!c) {
        flinging_ = false;
        return;
    }
    Axis axis{orientation_ == Orientation::Vertical};
    double t = std::clamp((nowMs - flingStart_) / flingDur_, 0.0, 1.0);
    double eased = t >= 1 ? 1 : (expo_ ? ease::expoOut(t) : t);
    axis.place(*c, axis.start(bounds_) + flingFrom_ + (flingTo_ - flingFrom_) * eased);
    if (t < 1) return;
    flinging_ = false;
    // The content may have changed size during the move: settle within the bounds it has now.
    double minPos = minPosition();
    if (flingTo_ > 0 || flingTo_ < minPos) release();
}

}  // namespace rt
