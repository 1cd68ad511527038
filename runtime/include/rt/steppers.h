#pragma once
// Calls stepped on every pass of the loop (the scrollers), in registration order.
#include <functional>
#include <vector>

namespace rt {

class Steppers {
public:
    // `busy` says whether the stepper moves something now; without one it always counts as busy.
    int add(std::function<void(double)> step, std::function<bool()> busy = {});
    // Whether any stepper moves something now.
    bool busy() const;
    void remove(int id);
    // Steps each one with the time of the pass; one removed during the pass is skipped.
    void stepAll(double nowMs);
    void clear() { steppers_.clear(); }

private:
    struct Stepper {
        int id;
        std::function<void(double)> step;
        std::function<bool()> busy;
    };
    std::vector<Stepper> steppers_;
    int seq_ = 0;
};

}  // namespace rt
