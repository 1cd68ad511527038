#pragma once
// Property tweens over time, stepped by the frame loop. The target and the completion's owner
// are held weakly: a tween of a removed object just ends.
#include <functional>
#include <memory>

#include "rt/display.h"

namespace rt {

namespace ease {
double linear(double t);
// The common tweening libraries' elastic ease-in (amplitude 1, period 0.3).
double elasticIn(double t);
double expoOut(double t);
}  // namespace ease

class Tweens {
public:
    using Ease = double (*)(double);
    // Fades `target`'s alpha from its current value to `to` over `seconds`; `done` runs once at
    // the end, only while `owner` lives. Returns an id.
    int fadeTo(DisplayObject& target, double to, double seconds, Ease ease, std::weak_ptr<Object> owner = {},
               std::function<void()> done = {});
    // Moves `target`'s y (the scroller's animated moves).
    int moveYTo(DisplayObject& target, double to, double seconds, Ease ease);
    void cancel(int id);
    void cancelFor(const DisplayObject& target);
    // Advances every tween to `nowMs`.
    void step(double nowMs);
    bool active() const { return !items_.empty(); }
    void setClock(std::function<double()> nowMs) { now_ = std::move(nowMs); }

private:
    struct Item {
        int id;
        std::weak_ptr<DisplayObject> target;
        enum class Prop { Alpha, Y } prop;
        double from, to, startMs, durationMs;
        Ease ease;
        std::weak_ptr<Object> owner;
        bool hasOwner;
        std::function<void()> done;
    };
    std::vector<Item> items_;
    std::function<double()> now_;
    int next_ = 1;
};

}  // namespace rt
