// Tweens of alpha and y, advanced by the frame loop. A tween holds its target weakly and ends
// quietly when the target goes; its completion runs once, after the final value is set, and
// only while its owner lives.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "rt/tween.h"
#include "weak_handles.h"

namespace rt {

namespace ease {

double linear(double t) { return t; }

double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double period = 0.3;
    constexpr double shift = period / 4;  // amplitude 1
    const double u = t - 1;
    return -std::pow(2.0, 10 * u) * std::sin((u - shift) * 2 * std::numbers::pi / period);
}

double expoOut(double t) {
    if (t >= 1) return 1;
    return 1 - std::pow(2.0, -10 * t);
}

}  // namespace ease

namespace {

constexpr double kUnstarted = std::numeric_limits<double>::quiet_NaN();

}  // namespace

int Tweens::fadeTo(DisplayObject& target, double to, double seconds, Ease ease, std::weak_ptr<Object> owner,
                   std::function<void()> done) {
    // A new tween of a property replaces the one still running on it, so two never pull one
    // value in turn; the replaced one's completion does not run.
    std::erase_if(items_,
                  [&](const Item& i) { return i.prop == Item::Prop::Alpha && i.target.lock().get() == &target; });
    bool hasOwner = detail::hasOwner(owner);
    items_.push_back(Item{next_, detail::weakHandle(&target), Item::Prop::Alpha, target.alpha(),
                          std::clamp(to, 0.0, 1.0), now_ ? now_() : kUnstarted, std::max(0.0, seconds) * 1000,
                          ease ? ease : ease::linear, std::move(owner), hasOwner, std::move(done)});
    return next_++;
}

int Tweens::moveYTo(DisplayObject& target, double to, double seconds, Ease ease) {
    std::erase_if(items_, [&](const Item& i) { return i.prop == Item::Prop::Y && i.target.lock().get() == &target; });
    items_.push_back(Item{next_,
                          detail::weakHandle(&target),
                          Item::Prop::Y,
                          target.y(),
                          to,
                          now_ ? now_() : kUnstarted,
                          std::max(0.0, seconds) * 1000,
                          ease ? ease : ease::linear,
                          {},
                          false,
                          {}});
    return next_++;
}

void Tweens::cancel(int id) {
    std::erase_if(items_, [&](const Item& i) { return i.id == id; });
}

void Tweens::cancelFor(const DisplayObject& target) {
    std::erase_if(items_, [&](const Item& i) { return i.target.lock().get() == &target; });
}

void Tweens::step(double nowMs) {
    // Completions run after every value of this step is set and the list is settled: they
    // may start tweens, cancel them or remove their target.
    std::vector<Item> finished, running;
    running.reserve(items_.size());
    for (Item& i : items_) {
        std::shared_ptr<DisplayObject> target = i.target.lock();
        if (!target) continue;                         // its object is gone: the tween just ends
        if (std::isnan(i.startMs)) i.startMs = nowMs;  // no clock: time starts at the first step
        double t = i.durationMs > 0 ? std::clamp((nowMs - i.startMs) / i.durationMs, 0.0, 1.0) : 1.0;
        double value = t >= 1 ? i.to : i.from + (i.to - i.from) * i.ease(t);
        if (i.prop == Item::Prop::Alpha)
            target->setAlpha(value);
        else
            target->setY(value);
        (t < 1 ? running : finished).push_back(std::move(i));
    }
    items_ = std::move(running);
    for (Item& i : finished) {
        if (!i.done) continue;
        if (i.hasOwner && i.owner.expired()) continue;
        i.done();
    }
}

}  // namespace rt
